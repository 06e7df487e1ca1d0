#!/bin/sh
# Compiles a precompiled header with no older one of the same name beside it. The header is made with
# "-include cmake_pch.hxx -o cmake_pch.hxx.gch": the compiler cache's preprocessing finds the older
# .gch there and hashes it into the key, so a tree that made the header before would store it under a
# key no fresh clone computes, and every file built with it would miss in the other clones.
previous=""
for argument in "$@"; do
  if [ "$previous" = "-o" ]; then rm -f "$argument"; fi
  previous=$argument
done
exec "$@"
