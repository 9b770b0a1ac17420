#pragma once
// The findings of the list checker on the list folder, beside the drill, never modal.

#include "app/checkreport.h"

#include <QWidget>

#include <filesystem>
#include <memory>

namespace Ui {
class TfCheck;
}

namespace varlenc {

class TfCheck : public QWidget {
    Q_OBJECT

public:
    explicit TfCheck(QWidget* parent = nullptr);
    ~TfCheck() override;

    // Fills the window with the report on `folder` and shows it in front.
    void ShowReport(const std::filesystem::path& folder, const TCheckReport& report);

    void btCloseClick();

private:
    std::unique_ptr<Ui::TfCheck> ui;
};

} // namespace varlenc
