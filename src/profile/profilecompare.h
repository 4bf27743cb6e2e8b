#pragma once
#include "profile/profile.h"

#include <QString>
#include <vector>

namespace orvo {

// One field that differs between a profile file and what the register holds.
struct ProfileDifference {
  ProfileArea area = ProfileArea::Merchant;
  QString key;         // as the file spells it: "departments[3].price"
  QString inFile;      // the values as the file writes them; masked for a password
  QString inRegister;
  friend bool operator==(const ProfileDifference&, const ProfileDifference&) = default;
};

// What a password shows in either value column: whether it differs is
// told, never the digits.
inline const QString kMaskedPassword = QStringLiteral("********");

struct ProfileComparison {
  // Every field of the settings areas that differs, area by area in the
  // file's order, field by field in the file's order. The register matches
  // the profile when there is none.
  std::vector<ProfileDifference> differences;
  // The register's identity beside the file's (model, serial numbers, tax
  // number, fiscalization), where they differ. Never a difference: the
  // identity is never written, so a restore cannot change it, but the user
  // should see that the file belongs to another register.
  std::vector<ProfileDifference> identity;

  bool matches() const { return differences.empty(); }
};

// Compares a profile file with a profile read from the register.
//  - Only the areas both hold are compared field by field; an area only one
//    of them holds is one row keyed by the area, its missing side reading
//    "нема података".
//  - Prices and rates are compared as numbers ("12.50" equals "12.5"),
//    everything else exactly.
//  - Passwords are compared when both profiles include them; a differing
//    one is a row whose values are kMaskedPassword.
//  - The clock is never compared, nor the tax rates' moment of last change
//    (the register's own record of its changes, not a setting).
ProfileComparison compareProfiles(const RegisterProfile& file, const RegisterProfile& reg);

}  // namespace orvo
