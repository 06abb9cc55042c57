#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// An empty temporary folder made the current directory for the life of the object, so that tests can lay
// files where the program looks for them and leave nothing behind.
class TemporaryWorkingDir {
public:
    TemporaryWorkingDir() : Previous(QDir::currentPath()) { QDir::setCurrent(Folder.path()); }
    ~TemporaryWorkingDir() { QDir::setCurrent(Previous); }
    TemporaryWorkingDir(const TemporaryWorkingDir&) = delete;
    TemporaryWorkingDir& operator=(const TemporaryWorkingDir&) = delete;

    /// The full path of a file name inside the folder.
    QString FilePath(const QString& name) const { return Folder.filePath(name); }

private:
    QString Previous;
    QTemporaryDir Folder;
};
