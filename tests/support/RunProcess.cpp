// Running a child process: its folder, stdin, outputs and memory limit.
#include "RunProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input, const std::string& workingDirectory)
{
    // Only the folder is set; there is no memory limit and stdout goes to the pipe.
    return runProcess(program, arguments, input, inFolder(workingDirectory));
}

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input, const ProcessOptions& options)
{
    const std::string& workingDirectory = options.workingDirectory;
    // One pipe each for stdin, stdout and stderr; the parent keeps one end of each and the child
    // keeps the other.
    int toChild[2], fromOut[2], fromErr[2];
    if (pipe(toChild) != 0 || pipe(fromOut) != 0 || pipe(fromErr) != 0)
        throw std::runtime_error("pipe failed");
    // With SIGPIPE ignored, writing to a child that has closed its stdin makes write fail instead
    // of killing the test program.
    std::signal(SIGPIPE, SIG_IGN);

    const pid_t pid = fork();
    if (pid == 0) {
        dup2(toChild[0], 0);
        dup2(fromOut[1], 1);
        dup2(fromErr[1], 2);
        // Every original end is closed after dup2. If the child kept the write end of its own
        // stdin pipe open, it would never see end of file.
        for (int fd : {toChild[0], toChild[1], fromOut[0], fromOut[1], fromErr[0], fromErr[1]})
            close(fd);
        if (!options.stdoutFile.empty()) {
            const int file = open(options.stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (file < 0 || dup2(file, 1) < 0)
                _exit(127);
            close(file);
        }
        if (options.memoryLimit != 0) {
            const rlimit limit{options.memoryLimit, options.memoryLimit};
            if (setrlimit(RLIMIT_AS, &limit) != 0)
                _exit(127);
        }
        if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0)
            _exit(127);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // The parent closes the child's ends, so that reads return 0 once the child and its
    // descendants have closed theirs.
    close(toChild[0]);
    close(fromOut[1]);
    close(fromErr[1]);

    ProcessResult result;
    std::size_t written = 0;
    int inFd = toChild[1];
    // With no input, stdin is closed at once so that the child reads end of file.
    if (input.empty()) {
        close(inFd);
        inFd = -1;
    }
    bool outOpen = true, errOpen = true;
    char buffer[1 << 16];
    // Feeding stdin and draining both outputs in one poll loop keeps the child from blocking on a
    // full output pipe while the parent is blocked writing input.
    while (outOpen || errOpen || inFd >= 0) {
        pollfd fds[3];
        int n = 0;
        if (outOpen)
            fds[n++] = {fromOut[0], POLLIN, 0};
        if (errOpen)
            fds[n++] = {fromErr[0], POLLIN, 0};
        if (inFd >= 0)
            fds[n++] = {inFd, POLLOUT, 0};
        // A poll interrupted by a signal is retried; any other failure ends the loop with whatever
        // output was gathered.
        if (poll(fds, static_cast<nfds_t>(n), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int k = 0; k < n; ++k) {
            if (!fds[k].revents)
                continue;
            if (fds[k].fd == inFd) {
                // Partial writes move `written` forward. Stdin is closed once all the input is
                // written, or at the first error.
                const ssize_t w = write(inFd, input.data() + written, input.size() - written);
                if (w > 0)
                    written += static_cast<std::size_t>(w);
                if (w < 0 || written == input.size()) {
                    close(inFd);
                    inFd = -1;
                }
            } else {
                // A read of 0 (end of file) or an error closes that output and stops it from being
                // polled.
                const ssize_t r = read(fds[k].fd, buffer, sizeof buffer);
                std::string& sink = fds[k].fd == fromOut[0] ? result.out : result.err;
                if (r > 0) {
                    sink.append(buffer, static_cast<std::size_t>(r));
                } else {
                    (fds[k].fd == fromOut[0] ? outOpen : errOpen) = false;
                    close(fds[k].fd);
                }
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gets status -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
