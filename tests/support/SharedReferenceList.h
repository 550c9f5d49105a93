#pragma once

#include <QByteArray>
#include <QList>

namespace fwtest {

// A binary property list whose top dictionary is a book's file ("title",
// "cover", "pages") with one more key, "shared": an array that references one
// inner array `repeats` times, which references one shared object (the
// bytes of a binary-list object) `references` times. Small on disk, it is
// repeats × references copies of the shared object as a tree or as XML.
QByteArray sharedReferenceList(const QByteArray &sharedObject, quint32 references, quint32 repeats);

// The binary-list objects of an ASCII string of `length` letters and of a
// small integer.
QByteArray asciiStringObject(quint32 length);
QByteArray integerObject(quint8 value);

struct NamedList {
    const char *what;
    QByteArray bytes;
};
// Lists of references to one long string, of about 7.9 KB, 35 KB and 1 MB,
// that become about 100 MB, 2 GB and 2 TB as XML, and a megabyte of
// references to one number, which becomes 24 MB.
QList<NamedList> growingLists();

} // namespace fwtest
