#pragma once

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

namespace yoriyori::test {

using MakeSuite = std::unique_ptr<QObject> (*)();

// A Qt Test suite of app_tests, by its class name.
struct Suite {
    const char* name;
    MakeSuite make;
};

// The suites that run on this system only.
std::vector<Suite> oneSystemSuites();

// Runs one suite with Qt Test's arguments, its log on standard output; the number of
// its failed tests.
int runSuite(QObject* suite, const QStringList& arguments);

} // namespace yoriyori::test
