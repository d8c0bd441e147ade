#pragma once

// The tests of one folder share a program: a clean build then runs automoc, moc and the
// linker once per folder, not once per test. QTEST_MAIN and its variants register the
// test class under its file's base name (tst_foo) instead of defining main(); the
// program's main() runs the one class its first argument names, so each test still runs
// alone in its own process with its own application object. A program holding a single
// test class runs it without that argument. The shared precompiled header includes this
// file after QtTest, so a test file written with QTEST_MAIN needs no change.

#include <QtTest/QTest>

namespace tavrin::test {

using TestProgram = int (*)(int argc, char** argv);

// Returns true; a second class from the same file name aborts the program.
bool registerTestProgram(const char* sourceFile, TestProgram program);

} // namespace tavrin::test

// The same steps as QtTest's own main(), in a function the registry calls.
#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                                            \
    static int tavrinRunTest##TestObject(int argc, char* argv[])                                                       \
    {                                                                                                                  \
        TESTLIB_SELFCOVERAGE_START(#TestObject)                                                                        \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                             \
        __VA_ARGS__                                                                                                    \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }                                                                                                                  \
    [[maybe_unused]] static const bool tavrinTestRegistered##TestObject                                                \
        = ::tavrin::test::registerTestProgram(__FILE__, &tavrinRunTest##TestObject);
