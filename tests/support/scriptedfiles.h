/*
 * Stands in for the file dialogs: a test sets the path members beforehand, and the overrides
 * return them at once, noting most proposals for later checks.
 */
#pragma once
#include "ui/filechooser.h"

#include <QString>

namespace orvo::testing {

// File dialogs answered with prepared paths.
class ScriptedFiles : public FileChooser {
 public:
  // The comma operator stores the proposal first, then yields savePath as the result.
  QString saveFileName(const QString& proposed) override { return proposedSave = proposed, savePath; }
  QString openFileName(const QString& proposed) override { return proposedOpen = proposed, openPath; }
  QString pdfFileName(const QString&) override { return pdfPath; }
  QString profileFileName(const QString& proposed, bool forSaving) override {
    return proposedProfile = proposed, profileSaving = forSaving, profilePath;
  }
  QString savePath, openPath, pdfPath, proposedSave, proposedOpen;
  QString profilePath, proposedProfile;
  bool profileSaving = false;
};

}  // namespace orvo::testing
