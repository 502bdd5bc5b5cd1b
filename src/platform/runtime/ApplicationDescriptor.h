#pragma once

#include <QString>

namespace platform::runtime {

// The application descriptor: who made the program, what it is called and which version runs.
// The program compiles its own values in; the publisher (copyright) and book (name) also name
// the folders of the user's files.
struct ApplicationDescriptor
{
    QString id;
    QString name;
    QString copyright;
    QString versionNumber;
    QString filename;
};

} // namespace platform::runtime
