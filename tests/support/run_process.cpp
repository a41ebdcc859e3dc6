#include "tests/support/run_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace zelvanor {

namespace {

// Reads both pipes until the child closes them, then waits for it.
TProcessResult Collect(pid_t pid, int out_fd, int err_fd) {
  TProcessResult result;
  pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open_streams = 0;
  for (pollfd& fd : fds) {
    if (fd.fd >= 0) ++open_streams;
  }
  while (open_streams > 0) {
    if (poll(fds, 2, 30000) <= 0) break;  // a hung child fails the test below
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP)) == 0) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_streams;
      }
    }
  }
  for (pollfd& fd : fds) {
    if (fd.fd >= 0) close(fd.fd);
  }
  int status = 0;
  if (open_streams > 0) kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::vector<char*> ArgumentVector(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  return argv;
}

}  // namespace

TProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments) {
  int out_pipe[2];
  int err_pipe[2];
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) throw std::runtime_error("pipe failed");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  posix_spawn_file_actions_addclose(&actions, out_pipe[0]);
  posix_spawn_file_actions_addclose(&actions, err_pipe[0]);

  std::vector<char*> argv = ArgumentVector(program, arguments);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out_pipe[1]);
  close(err_pipe[1]);
  if (spawned != 0) throw std::runtime_error("cannot start " + program);
  return Collect(pid, out_pipe[0], err_pipe[0]);
}

TProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                          const TChildSetup& setup) {
  int out_pipe[2] = {-1, -1};
  int err_pipe[2];
  const bool output_pipe = setup.standard_output == TChildSetup::Output::kCollected ||
                           setup.standard_output == TChildSetup::Output::kPipeWithoutReader;
  if (output_pipe && pipe2(out_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  if (setup.standard_output == TChildSetup::Output::kPipeWithoutReader) {
    close(out_pipe[0]);
    out_pipe[0] = -1;
  }
  if (pipe2(err_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");

  std::vector<char*> argv = ArgumentVector(program, arguments);
  std::vector<char*> envp;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string_view entry = *variable;
    const bool unset =
        std::any_of(setup.unset_environment.begin(), setup.unset_environment.end(),
                    [&](const std::string& name) { return entry.substr(0, name.size() + 1) == name + "="; });
    if (!unset) envp.push_back(*variable);
  }
  envp.push_back(nullptr);

  // Only async-signal-safe calls between fork and exec.
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int input = open(setup.input_file.empty() ? "/dev/null" : setup.input_file.c_str(), O_RDONLY);
    if (input < 0) _exit(126);
    dup2(input, 0);
    switch (setup.standard_output) {
      case TChildSetup::Output::kCollected:
      case TChildSetup::Output::kPipeWithoutReader:
        dup2(out_pipe[1], 1);
        break;
      case TChildSetup::Output::kFile: {
        const int output = open(setup.output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (output < 0) _exit(126);
        dup2(output, 1);
        if (output != 1) close(output);
        break;
      }
      case TChildSetup::Output::kClosed:
        close(1);
        break;
    }
    dup2(err_pipe[1], 2);
    if (input > 2) close(input);
    if (!setup.working_directory.empty() && chdir(setup.working_directory.c_str()) != 0) _exit(126);
    if (setup.file_size_limit) {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{*setup.file_size_limit, *setup.file_size_limit};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    }
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  if (out_pipe[1] >= 0) close(out_pipe[1]);
  close(err_pipe[1]);
  return Collect(pid, out_pipe[0], err_pipe[0]);
}

}  // namespace zelvanor
