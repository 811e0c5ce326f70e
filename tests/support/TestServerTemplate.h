#pragma once

#include <QString>

// The template database of a test script on the test run's PostgreSQL
// instance: the dialect's functions and the script (SQLite's DDL and rows,
// converted as the server set-up converts the shipped files), made once for
// the whole run and then copied for every test database of that script
// (CREATE DATABASE … TEMPLATE: a file copy, far quicker than running the
// script again in each of the test processes CTest starts). Test processes
// running at the same time make a template one at a time under an advisory
// lock; a template is complete once marked as one, so a half-made one left
// by a killed process is made again.
class TestServerTemplate {
public:
    // The template's name for the script, made when missing. Throws
    // std::runtime_error when the script does not convert or fails.
    static QString of(const QString& sqliteScript);
};
