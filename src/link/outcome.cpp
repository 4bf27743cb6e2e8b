/*
 * Gives each outcome kind a fixed text; a value outside the enum matches no case and comes back as
 * "?".
 */
#include "link/outcome.h"

namespace orvo {

const char* outcomeName(Outcome::Kind kind) {
  switch (kind) {
    case Outcome::Done: return "done";
    case Outcome::Refused: return "refused";
    case Outcome::NoAnswer: return "no answer";
    case Outcome::LineLost: return "line lost";
    case Outcome::Cancelled: return "cancelled";
    case Outcome::NotInServiceMode: return "not in service mode";
  }
  return "?";
}

}  // namespace orvo
