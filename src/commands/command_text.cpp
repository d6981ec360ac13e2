/*
 * Joins a command's category and its caption, minus the accelerator marker, with a slash.
 */
#include "commands/command_text.h"

namespace zorvik {

std::string CommandDisplayText(const CommandDef& command) {
  return std::string(command.Category()) + "/" + CaptionWithoutAccelerator(command.Caption());
}

}  // namespace zorvik
