#pragma once
// The findings of the list checker on the list folder, beside the drill, never modal. The check
// runs elsewhere: the window shows that it is working, then the report.

#include "app/checkreport.h"

#include <QWidget>

#include <filesystem>
#include <memory>

class QTimer;

namespace Ui {
class TfCheck;
}

namespace varlenc {

class TCheckRows;

class TfCheck : public QWidget {
    Q_OBJECT

public:
    explicit TfCheck(QWidget* parent = nullptr);
    ~TfCheck() override;

    // Shows in front that the lists of `folder` are being checked, with the count of nouns
    // `progress` gives so far, until ShowReport.
    void ShowChecking(const std::filesystem::path& folder,
                      std::shared_ptr<const TCheckProgress> progress);
    // Fills the window with the report on `folder` and shows it in front.
    void ShowReport(const std::filesystem::path& folder, TCheckReport report);

    void btCloseClick();

signals:
    // The teacher closed the window: a check still running is of no use.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowFolder(const std::filesystem::path& folder);
    void ShowInFront();
    void ShowProgress();

    std::unique_ptr<Ui::TfCheck> ui;
    TCheckRows* Rows_;
    QTimer* ProgressTimer_;
    std::shared_ptr<const TCheckProgress> Progress_;
};

} // namespace varlenc
