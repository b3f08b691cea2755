/*
 * Starts a program with its output sent to a log file, then watches it by polling. Wait is the one
 * place that collects the ended child, storing its status and final usage; Running and
 * WaitForOutput go through it. Once status_ is set the system may give the pid to another process,
 * so signals, the destructor and the usage readers check it first. Until then usage comes from
 * /proc.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "platform/base/files.h"

extern char** environ;

namespace Tessark {
namespace {

constexpr auto kPoll = std::chrono::milliseconds(5);

double Seconds(const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) * 1e-6; }

// The spawn call wants arrays that end in a null pointer. These point into `texts`, which must
// outlive them unchanged.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, std::string log_file,
                           const std::vector<std::string>& environment)
    : log_file_(std::move(log_file)) {
  std::vector<std::string> argv = arguments;
  std::vector<std::string> envp;
  for (char** entry = environ; *entry; ++entry) envp.emplace_back(*entry);
  // Added entries follow the inherited ones, so a name set in both appears twice.
  envp.insert(envp.end(), environment.begin(), environment.end());
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, log_file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // Duplicating after the open makes both streams share one file offset, so neither overwrites the
  // other's text.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  const int failure = posix_spawnp(&pid_, argv.at(0).c_str(), &actions, nullptr,
                                   Pointers(argv).data(), Pointers(envp).data());
  posix_spawn_file_actions_destroy(&actions);
  if (failure) {
    // posix_spawnp returns its error rather than setting errno. The throw leaves the constructor,
    // so no destructor runs to kill an invalid pid.
    errno = failure;
    Engine::Files::ThrowSystemError("start", argv[0]);
  }
}

ChildProcess::~ChildProcess() {
  if (status_) return;
  kill(pid_, SIGKILL);
  // Collects the killed child, which would otherwise remain as a zombie.
  waitpid(pid_, nullptr, 0);
}

std::string ChildProcess::Output() const {
  std::ifstream file(log_file_, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void ChildProcess::Signal(int signal) const {
  if (!status_) kill(pid_, signal);
}

// Checks before looking at the clock, so a timeout of 0 still makes one check. Later calls return
// the stored status at once.
std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!status_) {
    int status = 0;
    rusage usage{};
    if (wait4(pid_, &status, WNOHANG, &usage) == pid_) {
      // A child ended by SIGKILL, signal 9, gives 137.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      // Linux reports the peak in units of 1024 bytes.
      final_peak_bytes_ = size_t(usage.ru_maxrss) * 1024;
      final_cpu_seconds_ = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    } else if (std::chrono::steady_clock::now() >= end) {
      return std::nullopt;
    } else {
      std::this_thread::sleep_for(kPoll);
    }
  }
  return status_;
}

// Tests whether a status exists, not its value, so an exit status of 0 also counts as ended.
bool ChildProcess::Running() { return !Wait(std::chrono::milliseconds(0)); }

bool ChildProcess::WaitForOutput(const std::string& text, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (Output().find(text) == std::string::npos) {
    if (!Running() || std::chrono::steady_clock::now() >= end) {
      // Looks once more, since the text may have arrived between the last search and the child's
      // end.
      return Output().find(text) != std::string::npos;
    }
    std::this_thread::sleep_for(kPoll);
  }
  return true;
}

// Gives the rest of the line, blanks and unit included; strtoull skips the blanks and stops at the
// unit. A missing field gives an empty text, which reads as 0.
std::string ChildProcess::ProcStatus(const std::string& field) const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field + ":")) return line.substr(field.size() + 1);
  }
  return {};
}

size_t ChildProcess::ResidentBytes() const {
  return status_ ? 0 : std::strtoull(ProcStatus("VmRSS").c_str(), nullptr, 10) * 1024;
}

size_t ChildProcess::PeakResidentBytes() const {
  return status_ ? final_peak_bytes_
                 : std::strtoull(ProcStatus("VmHWM").c_str(), nullptr, 10) * 1024;
}

double ChildProcess::CpuSeconds() const {
  if (status_) return final_cpu_seconds_;
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The name in parentheses may hold spaces; the fields after it are plain.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  // The first field after the name is number 3. Skipping 3 to 13 leaves user and system time,
  // fields 14 and 15, counted in clock ticks.
  for (int index = 3; index < 14 && fields >> field; ++index) {
  }
  unsigned long long user = 0, system = 0;
  fields >> user >> system;
  return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

// Quotes have no special meaning here, so an argument containing a space must come through `more`.
std::vector<std::string> SplitCommand(const std::string& command,
                                      const std::vector<std::string>& more) {
  std::istringstream words(command);
  std::vector<std::string> parts;
  for (std::string word; words >> word;) parts.push_back(word);
  parts.insert(parts.end(), more.begin(), more.end());
  return parts;
}

}  // namespace Tessark
