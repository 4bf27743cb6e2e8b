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
QString localised(const QString& windowText);

}  // namespace orvo::ctl
