#pragma once

#include <string_view>

#include "platform/path.h"

/// Parses a definition file one line at a time.
class LineHandler {
 public:
  virtual ~LineHandler() = default;

  /// `line` is not empty and has neither a line end nor a comment; its blanks are all there. A
  /// result other than 0 stops the reading.
  virtual int handleLine(std::string_view line) = 0;

  Path fileName;
  /// The number of the line being handled. Any two line-end bytes in a row count as one line end.
  int lineNo = 0;
};

/// Hands each line of a file to `handler` and returns its last result. A file that cannot be read
/// is like an empty one.
int readTextLines(LineHandler& handler, const Path& path);

/// The same for text that is in memory already. `fileName` stays as it is.
int readTextLinesFromStream(LineHandler& handler, std::string_view text);
