// Start-up under a real display server: the time from starting the program
// to the first paint of its window, for the tool's own main() and for an
// empty 801x534 window started the same way, as a ratio. Each program is
// linked with the first-paint probe (firstpaint.cpp), which prints its
// stamps and ends it. Then the resident memory of both, 2 s after their first
// paint. Xvfb is started on a free display and stopped at the end; without
// Xvfb the benchmark says so and skips.
//
// A second reference, startup_text, is the empty window with one caption,
// one group box and one button in the window's font: what it costs over the
// empty window is paid once by any window of that look (the font
// configuration, the first fonts, the style's frame), so the tool's figure
// beside it shows what the tool itself adds.
//
//   ./bench/bench_startup [runs]        (11 runs of each by default)

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

long long nowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

// Reads from fd until EOF, a newline when untilLine, or timeoutMs.
std::string readFrom(int fd, int timeoutMs, bool untilLine) {
  std::string out;
  const long long end = nowNs() + timeoutMs * 1'000'000LL;
  for (;;) {
    const long long left = (end - nowNs()) / 1'000'000;
    if (left <= 0) break;
    pollfd p{fd, POLLIN, 0};
    const int r = ::poll(&p, 1, int(left));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    char buf[512];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buf, size_t(n));
    if (untilLine && out.find('\n') != std::string::npos) break;
  }
  return out;
}

// Xvfb on a display it picks itself (-displayfd), stopped with the object.
class Xvfb {
 public:
  Xvfb() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                          "-nolisten", "tcp", "-noreset", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
      pid_ = -1;
      ::close(fds[0]);
      return;
    }
    const std::string number = readFrom(fds[0], 10000, true);
    ::close(fds[0]);
    if (!number.empty() && number.back() == '\n') display_ = ":" + number.substr(0, number.size() - 1);
  }
  ~Xvfb() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

struct Stamps {
  long long spawn = 0, app = 0, show = 0, loop = 0, paint = 0, painted = 0;
  double ms(long long from, long long to) const { return (to - from) / 1e6; }
  double total() const { return ms(spawn, painted); }
};

// Starts program with the environment, its standard output on a pipe and
// its errors dropped; the pipe's reading end, or -1 when it did not start.
int spawnProbe(const char* program, const std::vector<char*>& env, pid_t* pid) {
  int out[2];
  if (::pipe(out) != 0) return -1;
  ::fcntl(out[0], F_SETFD, FD_CLOEXEC);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program), nullptr};
  const int rc = posix_spawn(pid, program, &actions, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (rc != 0) {
    ::close(out[0]);
    std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(rc));
    return -1;
  }
  return out[0];
}

// Starts program on the display and returns its probe's stamps.
std::optional<Stamps> runOnce(const char* program, const std::vector<char*>& env) {
  Stamps s;
  pid_t pid = -1;
  s.spawn = nowNs();
  const int fd = spawnProbe(program, env, &pid);
  if (fd < 0) return std::nullopt;
  const std::string line = readFrom(fd, 30000, true);
  ::close(fd);
  int status = 0;
  if (line.find('\n') == std::string::npos) ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  if (std::sscanf(line.c_str(), "firstpaint app=%lld show=%lld loop=%lld paint=%lld painted=%lld", &s.app,
                  &s.show, &s.loop, &s.paint, &s.painted) != 5) {
    std::fprintf(stderr, "%s gave no first-paint stamps (exit status %d)\n", program, status);
    return std::nullopt;
  }
  return s;
}

// Starts program on the display, staying stayMs after its first paint, and
// returns its resident memory then, in MB.
std::optional<double> residentMb(const char* program, std::vector<std::string> vars, int stayMs) {
  vars.push_back("ORVO_FIRSTPAINT_STAY_MS=" + std::to_string(stayMs));
  std::vector<char*> env;
  for (std::string& v : vars) env.push_back(v.data());
  env.push_back(nullptr);
  pid_t pid = -1;
  const int fd = spawnProbe(program, env, &pid);
  if (fd < 0) return std::nullopt;
  const std::string text = readFrom(fd, 30000 + stayMs, false);
  ::close(fd);
  ::kill(pid, SIGKILL);  // gone already unless it hung
  ::waitpid(pid, nullptr, 0);
  const size_t at = text.find("resident kB=");
  if (at == std::string::npos) {
    std::fprintf(stderr, "%s gave no resident memory\n", program);
    return std::nullopt;
  }
  return std::atol(text.c_str() + at + 12) / 1024.0;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Phase {
  const char* name;
  double (*of)(const Stamps&);
};

const Phase kPhases[] = {
    {"process start to QApplication", [](const Stamps& s) { return s.ms(s.spawn, s.app); }},
    {"QApplication to window shown", [](const Stamps& s) { return s.ms(s.app, s.show); }},
    {"shown to event loop", [](const Stamps& s) { return s.ms(s.show, s.loop); }},
    {"event loop to first paint", [](const Stamps& s) { return s.ms(s.loop, s.paint); }},
    {"first paint", [](const Stamps& s) { return s.ms(s.paint, s.painted); }},
    {"total: process start to painted", [](const Stamps& s) { return s.total(); }},
};

double medianOf(const std::vector<Stamps>& runs, double (*of)(const Stamps&)) {
  std::vector<double> v;
  for (const Stamps& s : runs) v.push_back(of(s));
  return median(v);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  Xvfb x;
  if (x.display().empty()) {
    std::printf("bench_startup: skipped, no display server (Xvfb could not be started; apt-get install xvfb)\n");
    return 0;
  }

  // The caller's environment with the display and the X11 platform plugin.
  std::vector<std::string> vars;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0) vars.push_back(*e);
  vars.push_back("DISPLAY=" + x.display());
  vars.push_back("QT_QPA_PLATFORM=xcb");
  const std::vector<std::string> baseVars = vars;
  std::vector<char*> env;
  for (std::string& v : vars) env.push_back(v.data());
  env.push_back(nullptr);

  const char* tool = ORVO_STARTUP_TOOL;
  const char* empty = ORVO_STARTUP_EMPTY;
  const char* withText = ORVO_STARTUP_TEXT;
  std::vector<Stamps> toolRuns, emptyRuns, textRuns;
  // One run of each first, not counted: it loads the libraries and fonts
  // into the page cache.
  for (int i = -1; i < runs; ++i) {
    const auto e = runOnce(empty, env);
    const auto t = runOnce(tool, env);
    const auto w = runOnce(withText, env);
    if (!e || !t || !w) return 1;
    if (i < 0) continue;
    emptyRuns.push_back(*e);
    toolRuns.push_back(*t);
    textRuns.push_back(*w);
  }

  const double emptyMs = medianOf(emptyRuns, [](const Stamps& s) { return s.total(); });
  const double toolMs = medianOf(toolRuns, [](const Stamps& s) { return s.total(); });
  const double textMs = medianOf(textRuns, [](const Stamps& s) { return s.total(); });
  std::printf("Start-up under Xvfb %s, process start to the first painted window, median of %d runs\n\n",
              x.display().c_str(), runs);
  std::printf("%-36s %9s %9s %9s %9s\n", "phase (ms)", "empty", "tool", "tool-empty", "text");
  for (const Phase& p : kPhases) {
    const double e = medianOf(emptyRuns, p.of), t = medianOf(toolRuns, p.of), w = medianOf(textRuns, p.of);
    std::printf("%-36s %9.1f %9.1f %9.1f %9.1f\n", p.name, e, t, t - e, w);
  }
  std::printf("\n%-44s %9.1f ms   %-26s %9.1f ms   ratio %5.2f   (target <= 2)\n", "start-up, tool's main()",
              toolMs, "empty 801x534 Qt window", emptyMs, toolMs / emptyMs);
  std::printf("%-44s %9.1f ms   %-26s %9.1f ms   ratio %5.2f   (no goal; its cost over the empty one: %.1f ms)\n",
              "", toolMs, "with caption, group, button", textMs, toolMs / textMs, textMs - emptyMs);

  // Resident memory 2 s after the first paint, three runs of each, interleaved.
  constexpr int kStayMs = 2000, kMemoryRuns = 3;
  std::vector<double> toolMb, emptyMb, textMb;
  for (int i = 0; i < kMemoryRuns; ++i) {
    const auto e = residentMb(empty, baseVars, kStayMs);
    const auto t = residentMb(tool, baseVars, kStayMs);
    const auto w = residentMb(withText, baseVars, kStayMs);
    if (!e || !t || !w) return 1;
    emptyMb.push_back(*e);
    toolMb.push_back(*t);
    textMb.push_back(*w);
  }
  std::printf("%-44s %9.1f MB   %-26s %9.1f MB   ratio %5.2f   (goal <= 1.5; median of %d)\n",
              "resident memory 2 s after the first paint", median(toolMb), "empty 801x534 Qt window",
              median(emptyMb), median(toolMb) / median(emptyMb), kMemoryRuns);
  std::printf("%-44s %9.1f MB   %-26s %9.1f MB   ratio %5.2f\n", "", median(toolMb), "with caption, group, button",
              median(textMb), median(toolMb) / median(textMb));
  return 0;
}
