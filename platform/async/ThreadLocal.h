#pragma once

// Marks a thread-local of the asynchronous hot paths to be reached at a fixed offset from the thread
// pointer. The layers are shared libraries, and a thread-local of a shared library is otherwise found
// through a call into the dynamic linker on every access: a chained step reads several, and those
// calls took an eighth of its time. The libraries are linked, never loaded later, so their
// thread-locals are laid out when the program starts.
#if defined(__GNUC__) || defined(__clang__)
#define PLATFORM_HOT_THREAD_LOCAL [[gnu::tls_model("initial-exec")]] thread_local
#else
#define PLATFORM_HOT_THREAD_LOCAL thread_local
#endif
