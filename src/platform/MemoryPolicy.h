#pragma once

// How the programs ask the C library to manage their memory.
class MemoryPolicy
{
public:
    // Pages are drawn, composed and encoded as pictures of several megabytes
    // (a 1080p frame is 8 MB), made and dropped many times a second while a
    // movie is exported or pages are turned. By default the C library hands
    // blocks that large straight back to the system and faults fresh pages in
    // for the next one; keeping blocks up to 64 MB in the heap, and up to
    // 128 MB of it unreturned, saves about a tenth of an export's processor
    // time. Called once at the start of a program, before its threads.
    static void keepLargePicturesInTheHeap();
};
