#pragma once
#include <QString>

namespace orvo::ctl {

// The window's own texts, which the core hands up in its outcomes, messages
// and file refusals, in the language the program speaks: unchanged under a
// Serbian locale, in English otherwise. A text built from one of the
// window's templates ("Област „%1“: %2") has its parts put into the same
// language one by one; a text the window does not have (a port's or the
// system's message) stays as it is.
void setSerbian(bool serbian);
bool serbian();
// Under a Serbian locale a system error message (the C library's text for
// an errno, as the core hands it up) becomes Serbian too, and the window's
// Latin port texts ("WriteFile function failed (win error code: N)") become
// the program's own in either language.
QString localised(const QString& windowText);

// The system's message for an errno in the program's language.
QString systemError(int code);

}  // namespace orvo::ctl
