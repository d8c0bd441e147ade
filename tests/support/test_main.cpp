// The main() of every test program whose classes register through QTEST_MAIN. It lives in
// the support library, so the linker takes it only into programs that register a class:
// a test with its own main() keeps that one.

#include "test_main.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

std::map<std::string, tavrin::test::TestProgram>& programs()
{
    static std::map<std::string, tavrin::test::TestProgram> registered;
    return registered;
}

std::string baseName(const char* path)
{
    std::string name(path);
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos)
        name.erase(0, slash + 1);
    if (const auto dot = name.find('.'); dot != std::string::npos)
        name.erase(dot);
    return name;
}

int listPrograms(const char* self)
{
    std::fprintf(stderr, "usage: %s <test> [QtTest options]\ntests:\n", self);
    for (const auto& entry : programs())
        std::fprintf(stderr, "  %s\n", entry.first.c_str());
    return 2;
}

} // namespace

bool tavrin::test::registerTestProgram(const char* sourceFile, TestProgram program)
{
    if (!programs().emplace(baseName(sourceFile), program).second) {
        std::fprintf(stderr, "two test classes registered from %s\n", sourceFile);
        std::abort();
    }
    return true;
}

int main(int argc, char** argv)
{
    const auto chosen = argc > 1 ? programs().find(argv[1]) : programs().end();
    if (chosen == programs().end())
        return programs().size() == 1 ? programs().begin()->second(argc, argv) : listPrograms(argv[0]);
    // Each test keeps its own application name, so settings and data folders that Qt
    // derives from it stay apart between tests running side by side.
    QCoreApplication::setApplicationName(QString::fromStdString(chosen->first));
    // QtTest reads the rest as its own options; argv stays null-terminated.
    std::memmove(argv + 1, argv + 2, sizeof(char*) * static_cast<std::size_t>(argc - 1));
    return chosen->second(argc - 1, argv);
}
