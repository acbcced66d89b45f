// The test program's entry. Every test runs headless. The game keeps its state in globals, so a
// process holds one whole game: when more than one test is selected (or one is repeated), the program
// runs each selected test in a child process of its own (itself again, with --gtest_filter naming that test),
// several at a time, and reports each child's result as a test of its own under the suite prefix
// "own_process/". With one test selected, as ctest runs them, the test runs in this process.
//
//   QUORVEL_TEST_JOBS=N   children running at once (default: the number of cores)

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "common/files.h"
#include "common/headless.h"

namespace {

const char* const kChildVariable = "QUORVEL_TEST_CHILD";
const char* const kPrefix = "own_process/";

// GoogleTest's filter syntax: patterns separated by ':', '*' any text and '?' one character; the
// patterns after a '-' exclude.
bool wildcardMatch(const char* pattern, const char* name) {
    for (; *pattern != '\0' && *pattern != ':'; ++pattern, ++name) {
        if (*pattern == '*') {
            for (const char* rest = name;; ++rest) {
                if (wildcardMatch(pattern + 1, rest)) return true;
                if (*rest == '\0') return false;
            }
        }
        if (*name == '\0' || (*pattern != '?' && *pattern != *name)) return false;
    }
    return *name == '\0';
}

bool matchesAny(const std::string& patterns, const std::string& name) {
    for (std::size_t at = 0; at <= patterns.size();) {
        if (wildcardMatch(patterns.c_str() + at, name.c_str())) return true;
        const std::size_t colon = patterns.find(':', at);
        if (colon == std::string::npos) break;
        at = colon + 1;
    }
    return false;
}

bool selected(const std::string& filter, const std::string& suite, const std::string& test) {
    const std::string name = suite + "." + test;
    const std::size_t dash = filter.find('-');
    std::string positive = filter.substr(0, dash);
    if (positive.empty()) positive = "*";
    if (!matchesAny(positive, name)) return false;
    if (dash != std::string::npos && matchesAny(filter.substr(dash + 1), name)) return false;
    const bool disabled = matchesAny("DISABLED_*:*/DISABLED_*", suite) || matchesAny("DISABLED_*", test);
    return !disabled || GTEST_FLAG_GET(also_run_disabled_tests);
}

// What a child process made of its test.
struct Outcome {
    enum { passed, skipped, failed } kind = failed;
    std::string output;
};

// The children, started in the order the tests run and at most `jobs` at a time, ahead of the test
// that waits for its own.
class Children {
public:
    explicit Children(std::string self) : self(std::move(self)) {
        const char* jobsText = std::getenv("QUORVEL_TEST_JOBS");
        jobs =
            jobsText != nullptr ? std::atoi(jobsText) : static_cast<int>(std::thread::hardware_concurrency());
        if (jobs < 1) jobs = 1;
    }
    ~Children() { stopAll(); }

    // The tests of this iteration, in the order they will run.
    void plan(std::vector<std::string> names) {
        stopAll();
        queue = std::move(names);
        next = 0;
        outcomes.clear();
    }

    const Outcome& wait(const std::string& name) {
        while (outcomes.count(name) == 0) {
            while (static_cast<int>(running.size()) < jobs && next < queue.size()) launch(queue[next++]);
            if (running.empty()) launch(name); // not planned: run it now
            reapOne();
        }
        return outcomes.at(name);
    }

private:
    struct Running {
        std::string name;
        std::string outputPath;
    };

    std::string self;
    int jobs = 1;
    std::vector<std::string> queue;
    std::size_t next = 0;
    int launched = 0;
    std::map<pid_t, Running> running;
    std::map<std::string, Outcome> outcomes;
    headless::ScratchDir outputs{"children"};

    void launch(const std::string& name) {
        const std::string outputPath = outputs.path(std::to_string(launched++));
        std::vector<std::string> args = {self, "--gtest_filter=" + name, "--gtest_color=no"};
        if (GTEST_FLAG_GET(also_run_disabled_tests)) args.push_back("--gtest_also_run_disabled_tests");
        const pid_t pid = fork();
        if (pid == 0) {
            const int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            setenv(kChildVariable, "1", 1);
            // The child runs one test and reports to us alone.
            for (const char* v : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE",
                                  "GTEST_OUTPUT", "XML_OUTPUT_FILE"})
                unsetenv(v);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(self.c_str(), argv.data());
            _exit(127);
        }
        if (pid < 0) {
            outcomes[name] = Outcome{Outcome::failed, "could not start a child process"};
            return;
        }
        running[pid] = Running{name, outputPath};
    }

    // The child's report set off from ours, so that its summary lines do not read as this run's.
    static std::string indented(const std::string& text) {
        std::string out = "  | ";
        for (char c : text) {
            out += c;
            if (c == '\n') out += "  | ";
        }
        return out;
    }

    void reapOne() {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        auto it = running.find(pid);
        if (it == running.end()) return;
        Outcome o;
        const std::string output = readFile(it->second.outputPath);
        const bool exitedZero = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (exitedZero && output.find("[  SKIPPED ] 1 test") != std::string::npos) {
            o.kind = Outcome::skipped;
        } else if (exitedZero && output.find("[  PASSED  ] 1 test.") != std::string::npos) {
            o.kind = Outcome::passed;
        }
        o.output = indented(output);
        if (o.kind == Outcome::failed) {
            o.output +=
                WIFSIGNALED(status)
                    ? "\n(the child process died of signal " + std::to_string(WTERMSIG(status)) + ")"
                    : "\n(the child process exited with status " + std::to_string(WEXITSTATUS(status)) + ")";
        }
        outcomes[it->second.name] = std::move(o);
        running.erase(it);
    }

    void stopAll() {
        for (const auto& r : running) kill(r.first, SIGKILL);
        for (const auto& r : running) waitpid(r.first, nullptr, 0);
        running.clear();
    }
};

Children* children = nullptr;

// A selected test, run in a child process of its own.
class OwnProcessTest : public testing::Test {
public:
    explicit OwnProcessTest(std::string name) : name(std::move(name)) {}

    void TestBody() override {
        const Outcome& o = children->wait(name);
        if (o.kind == Outcome::skipped) GTEST_SKIP() << o.output;
        if (o.kind == Outcome::failed) ADD_FAILURE() << name << " failed in its own process:\n" << o.output;
    }

private:
    std::string name;
};

// Before each iteration, tells the children the order in which the tests will run (shuffled or not).
class PlanChildren : public testing::EmptyTestEventListener {
public:
    void OnTestIterationStart(const testing::UnitTest& /*all*/, int /*iteration*/) override {
        std::vector<std::string> order;
        const testing::UnitTest& all = *testing::UnitTest::GetInstance();
        for (int i = 0; i < all.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *all.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                const testing::TestInfo& t = *suite.GetTestInfo(j);
                if (t.should_run())
                    order.push_back(std::string(suite.name()).substr(std::strlen(kPrefix)) + "." + t.name());
            }
        }
        children->plan(std::move(order));
    }
};

// Registers a stand-in for each selected test and selects only those; false when one test is selected
// to run once, which this process runs itself.
bool runInChildren(const std::string& self) {
    const std::string filter = GTEST_FLAG_GET(filter);
    struct Selected {
        std::string suite, name, value;
        const char* file;
        int line;
    };
    std::vector<Selected> chosen;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *all.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& t = *suite.GetTestInfo(j);
            if (selected(filter, suite.name(), t.name()))
                chosen.push_back(
                    {suite.name(), t.name(), t.value_param() ? t.value_param() : "", t.file(), t.line()});
        }
    }
    if (chosen.size() < 2 && GTEST_FLAG_GET(repeat) == 1) return false;
    children = new Children(self);
    for (const Selected& s : chosen) {
        const std::string full = s.suite + "." + s.name;
        testing::RegisterTest((kPrefix + s.suite).c_str(), s.name.c_str(), nullptr,
                              s.value.empty() ? nullptr : s.value.c_str(), s.file, s.line,
                              [full]() -> OwnProcessTest* { return new OwnProcessTest(full); });
    }
    GTEST_FLAG_SET(filter, std::string(kPrefix) + "*");
    testing::UnitTest::GetInstance()->listeners().Append(new PlanChildren);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    headless::useDummyDrivers();
    testing::InitGoogleTest(&argc, argv);
    const bool child = std::getenv(kChildVariable) != nullptr;
    if (!child && !GTEST_FLAG_GET(list_tests)) {
        char self[4096];
        const ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
        if (n > 0) {
            self[n] = '\0';
            runInChildren(self);
        }
    }
    const int status = RUN_ALL_TESTS();
    delete children;
    return status;
}
