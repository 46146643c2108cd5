#pragma once

// One line to the log: the Android log under the tag "main" on the phone, standard error on
// the desktop. printf-style. Used for the load line and for every piece of bad input that is
// replaced by a safe default (a missing file, a short save, an unknown code).
void NuriLog(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Tests may silence the log or count its lines.
void NuriLogSetQuiet(bool quiet);
int NuriLogLineCount();
