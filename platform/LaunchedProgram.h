#pragma once
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/Failure.h"

namespace zq {

// A program that could not be started because there is no such program: its name as it was given.
class ProgramNotFound : public Failure {
public:
    explicit ProgramNotFound(std::string name) : Failure(name + ": not found"), name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

// How a program ended: its exit status, or the signal that ended it.
struct ProgramEnd {
    bool bySignal = false;
    int number = 0;
    bool Failed() const { return bySignal || number != 0; }
};

// A program started beside the editor to run on its own, as a desktop starts one: without a shell, in a
// process group of its own, with the signals as a new program has them and none of the editor's files
// open but its standard output. Its standard input reads nothing; its standard error goes into a file of
// its own that only it and this object hold, so that the last lines of a program that failed at once
// can be shown, and nothing the program writes is ever held up or cut off. The program runs on when
// this object goes, also after the editor has ended.
class LaunchedProgram {
public:
    // Starts arguments[0] with arguments[1...]. A name without a "/" is looked up on PATH as the shell
    // does. A program that is not there raises ProgramNotFound, one that cannot be started a Failure
    // with the system's reason.
    static LaunchedProgram Start(const std::vector<std::string>& arguments);

    LaunchedProgram(LaunchedProgram&& other) noexcept;
    LaunchedProgram& operator=(LaunchedProgram&& other) noexcept;
    LaunchedProgram(const LaunchedProgram&) = delete;
    LaunchedProgram& operator=(const LaunchedProgram&) = delete;
    ~LaunchedProgram();

    pid_t Id() const { return pid_; }
    // Its end once it has ended, never waiting for it; the end is kept once seen.
    std::optional<ProgramEnd> Ended();
    // The last lines (at most count) that it wrote to its standard error, without their line ends; none
    // once LetGoOfErrorOutput was called.
    std::vector<std::string> LastErrorLines(std::size_t count) const;
    // Closes this side of its standard error: the program's writes go on to a file only it holds.
    void LetGoOfErrorOutput();

private:
    LaunchedProgram(pid_t pid, int errorOutput) : pid_(pid), errorOutput_(errorOutput) {}
    pid_t pid_ = -1;
    int errorOutput_ = -1;
    std::optional<ProgramEnd> end_;
};

// Where a program name is found as the shell finds it: a name with a "/" as it is, if there is a file
// there; another one in the folders of PATH, the first that holds an executable file of that name.
// Empty when there is none.
std::string FindProgram(const std::string& name);

} // namespace zq
