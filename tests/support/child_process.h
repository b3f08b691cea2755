#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Tessark {

/// A program run as a process of its own, as a user starts it: its standard input is empty and its
/// standard output and error go to one file. The destructor kills it if it is still running.
class ChildProcess {
 public:
  /// `environment` holds "NAME=value" entries added to this process's own.
  ChildProcess(const std::vector<std::string>& arguments, std::string log_file,
               const std::vector<std::string>& environment = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  pid_t pid() const { return pid_; }
  const std::string& log_file() const { return log_file_; }
  /// What the process has written so far.
  std::string Output() const;

  void Signal(int signal) const;
  /// The exit status, 128 + the signal for one that ended it, or nothing if it still runs after
  /// `timeout`.
  std::optional<int> Wait(std::chrono::milliseconds timeout);
  bool Running();
  /// Waits until the output contains `text`; false once it has ended or `timeout` has passed.
  bool WaitForOutput(const std::string& text, std::chrono::milliseconds timeout);

  /// Resident memory now, in bytes; 0 once it has ended.
  size_t ResidentBytes() const;
  /// The most resident memory it has had so far, also once it has ended and been waited for.
  size_t PeakResidentBytes() const;
  /// User and system time used so far, in seconds; once it has ended, all that it used.
  double CpuSeconds() const;

 private:
  std::string ProcStatus(const std::string& field) const;

  pid_t pid_ = -1;
  std::optional<int> status_;
  size_t final_peak_bytes_ = 0;
  double final_cpu_seconds_ = 0;
  std::string log_file_;
};

/// How long a test waits for a program to do what takes `idle` on an idle machine: ten times as
/// long, for a machine that other work keeps busy, and ten times that again when the tests run in
/// an emulator, which runs the program itself many times slower.
constexpr std::chrono::milliseconds Patience(std::chrono::milliseconds idle) {
  return idle * 10 * (TESSARK_EMULATED ? 10 : 1);
}

/// Splits a command line at spaces, for programs named by a build setting such as TESSARK_RUNNER,
/// and adds the further arguments.
std::vector<std::string> SplitCommand(const std::string& command,
                                      const std::vector<std::string>& more = {});

}  // namespace Tessark
