#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessark {

/// Noise reduction by spectral subtraction, and a console harness around it.
///
/// `ReduceNoise` may run on any thread. The harness shares the static fields, so it may not.
class Program {
 public:
  /// The folder of the harness's input and log.
  static inline std::filesystem::path noise_data_dir;

  /// The latest and the first timestamp of `PrintTime`, in ticks of the steady clock.
  static inline std::int64_t start_time = 0;
  static inline std::int64_t or_start_time = 0;

  /// What `RecordParam` was last given. `ReduceNoise` takes its own arguments.
  static inline std::vector<float> data;
  static inline int max_len = 0;
  static inline int framerate = 0;
  static inline int samples = 0;
  static inline int nfr = 0;
  static inline int _len_1 = 0;
  static inline int PERC1 = 0;
  static inline int thres = 0;
  static inline int expnt = 0;
  static inline double beta1 = 0;
  static inline double g = 0;

  /// The harness log while `Main` runs.
  static inline std::ofstream writer;

  Program() = delete;

  /// Returns `data` with the noise of its first frames taken out, one hop shorter than the whole
  /// hops that it holds. Throws `std::invalid_argument`, naming the condition, for bad parameters.
  ///
  ///   framerate  samples per second
  ///   samples    not used
  ///   nfr        how many leading frames hold only noise; they must lie inside `data`
  ///   _len_1     the length of a frame in milliseconds; at least 2 samples
  ///   PERC1      the overlap of frames in percent; it must come to exactly half a frame
  ///   thres      a frame less than this many dB above the noise updates the noise estimate
  ///   expnt      1 subtracts magnitudes, 2 powers
  ///   beta1      the share of the noise that is left as a floor; not negative
  ///   g          the share of the noise estimate that an update keeps; from 0 to 1
  static std::vector<double> ReduceNoise(std::span<const double> data, int framerate, int samples,
                                         int nfr, int _len_1, int PERC1, int thres, int expnt,
                                         double beta1, double g);

  /// Berouti's over-subtraction factor at `SNR` dB, for powers and for magnitudes; 0 for NaN.
  static double berouti(double SNR);
  static double berouti1(double SNR);

  /// The indices of the negative values, in ascending order.
  static std::vector<int> find_index(std::span<const double> x_list);

  /// The numbers in "voise_data_or", one to a line, each times 22500. Throws `std::system_error`
  /// when the file cannot be read and `std::invalid_argument` for a line that is not a number.
  static std::vector<double> ReadData();

  static void RecordParam(int max_len_x, std::vector<float> data_x, int framerate_x, int samples_x,
                          int nfr_x, int _len_1_x, int PERC1_x, int thres_x, int expnt_x,
                          double beta1_x, double g_x);

  /// Creates or empties the log "vs_out_log.txt", then waits for a line from the console. Throws
  /// `std::system_error` when the log cannot be opened.
  static void Main(std::span<const std::string> args);

  /// Takes a timestamp. It prints nothing, and `tag` is not used.
  static void PrintTime(std::string_view tag);

  /// The milliseconds since the local hour began.
  static int GetCurTime();
};

}  // namespace Tessark
