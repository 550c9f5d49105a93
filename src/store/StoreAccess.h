#pragma once

// Whether this process may write the story store. A process that only reads
// it, without holding its lock (beside a running window), makes it read-only
// for its whole run: loading then writes nothing back (no file is brought
// into the current form), and every save is refused.
class StoreAccess
{
public:
    static void setReadOnly(bool readOnly);
    static bool isReadOnly();
};
