// Times one start of a program on the X display: from just before the fork
// to the first top-level window that the server maps, with the program's
// resident memory at that moment, and to its n-th mapped window. Which
// program and how often is left to bench/startup.sh.
//
// The server reports the maps itself (SubstructureNotify on the root window),
// so the times have the clock's resolution, not a polling interval's; with no
// window manager running, the program's own windows are the root's children.
//
// Usage: startup_timer [-n MAPS] PROGRAM [ARGS...]   (MAPS defaults to 2)
// Prints "FIRST_MS RSS_KIB LAST_MS" on one line; exits 1 if the program
// ends or maps too few windows within 20 s.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// VmRSS of the process, in KiB; -1 when it cannot be read.
long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

int Fail(const char* what) {
  std::fprintf(stderr, "startup_timer: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  int maps = 2, first = 1;
  if (argc > 2 && std::strcmp(argv[1], "-n") == 0) {
    maps = std::atoi(argv[2]);
    first = 3;
  }
  if (first >= argc || maps < 1) return Fail("usage: startup_timer [-n MAPS] PROGRAM [ARGS...]");

  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) return Fail("cannot connect to the X display");
  const int fd = xcb_get_file_descriptor(x);
  fcntl(fd, F_SETFD, FD_CLOEXEC);  // the program gets no share of this connection
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  if (xcb_generic_error_t* e = xcb_request_check(
          x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask))) {
    std::free(e);
    return Fail("cannot watch the root window");
  }

  const Clock::time_point t0 = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) return Fail("cannot fork");
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);  // its messages are not timed
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execvp(argv[first], argv + first);
    _exit(127);
  }

  double firstMs = -1, lastMs = -1;
  long rss = -1;
  int seen = 0;
  bool ended = false;
  while (seen < maps && !ended && MsSince(t0) < 20000) {
    pollfd p{fd, POLLIN, 0};
    poll(&p, 1, 50);
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
          !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect) {
        const double ms = MsSince(t0);
        if (++seen == 1) {
          firstMs = ms;
          rss = ResidentKiB(pid);
        }
        lastMs = ms;
      }
      std::free(event);
    }
    if (xcb_connection_has_error(x)) return Fail("lost the X display");
    ended = waitpid(pid, nullptr, WNOHANG) == pid;
  }
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  xcb_disconnect(x);
  if (seen < maps)
    return Fail(ended ? "the program ended before its windows showed"
                      : "the program's windows did not show within 20 s");
  std::printf("%.3f %ld %.3f\n", firstMs, rss, lastMs);
  return 0;
}
