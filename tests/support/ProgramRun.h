#pragma once

// One run of the program inside a test: every window starts unloaded, and the end of the
// program is recorded instead of leaving the test's event loop.
class ProgramRun {
public:
    ProgramRun();
    ~ProgramRun();
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    bool ended() const { return ended_; }
    int quitCalls() const { return quits_; }

    // The application set-up the program does at start; call once, from initTestCase.
    static void startApplication();

private:
    bool ended_ = false;
    int quits_ = 0;
};
