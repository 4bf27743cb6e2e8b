#pragma once
#include "profile/profile.h"
#include "profile/profilerunner.h"

#include <QList>
#include <QObject>
#include <QString>
#include <map>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace orvo {

class FileChooser;
class Messenger;
struct ProfileRunResult;

// The profile page: a check box per area, the back-up, compare and restore
// buttons, the result table and the run's progress. It gathers the choices,
// hands them to the runner and shows what the runner reports; the file is
// saved and loaded here, around the runs.
class ProfilePanel : public QObject {
  Q_OBJECT
 public:
  ProfilePanel(QWidget* page, const ProfileExchanges& exchanges, RegisterState& state,
               Messenger& messenger, FileChooser& files, QObject* parent = nullptr);
  ~ProfilePanel() override;

  void setCaptions();
  // Whether the register is ready for a run (service mode, identity read);
  // the buttons stay off while a run goes on.
  void setRunsAllowed(bool allowed);

  ProfileRunner& runner() { return runner_; }
  // The areas ticked, in the file's order; identity and clock are added by
  // each action as it needs them.
  QList<ProfileArea> chosenAreas() const;

  void btnProfileBackupClick();
  void btnProfileCompareClick();
  void btnProfileRestoreClick();

  std::map<ProfileArea, QCheckBox*> areaBoxes;
  QCheckBox* cbProfilePasswords = nullptr;
  // A restore sets the register's clock to this computer's time.
  QCheckBox* cbProfileClockNow = nullptr;
  QPushButton* btnProfileBackup = nullptr;
  QPushButton* btnProfileCompare = nullptr;
  QPushButton* btnProfileRestore = nullptr;
  QLabel* lblProfileProgress = nullptr;
  QTableWidget* tblProfile = nullptr;

 private:
  enum class Action { None, Backup, Compare, Restore };
  void start(Action action);
  void updateButtons();
  void onProgress(int k, int n, ProfileArea area);
  void onArticleCounter(int value);
  void onFinished(const ProfileRunResult& result);
  void showBackup(const ProfileRunResult& result);
  void showCompare(const ProfileRunResult& result);
  void showRestore(const ProfileRunResult& result);
  // A file picked and read; none when cancelled or refused (the refusal is
  // shown through the messenger).
  std::optional<RegisterProfile> loadChosen();

  void clearTable();
  void addLine(const QString& area, const QString& line);
  void addRow(const QString& area, const QString& field, const QString& inFile, const QString& inRegister);

  ProfileRunner runner_;
  IdentityExchange& identity_;
  Messenger& messenger_;
  FileChooser& files_;
  bool allowed_ = false;
  Action running_ = Action::None;
  QString path_;
  int step_ = 0, steps_ = 0;
  ProfileArea stepArea_ = ProfileArea::Merchant;
};

}  // namespace orvo
