#include "app/mainwindow.h"

#include "app/dialogwidth.h"
#include "app/guard.h"
#include "app/helpfallback.h"
#include "app/reviewwindow.h"
#include "app/secondclick.h"
#include "exercise/texts.h"
#include "help/helptext.h"
#include "help/helpwindow.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QFont>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QStatusBar>

#include <limits>
#include <string>

namespace varlenc {

TfVarlenc* fVarlenc = nullptr;

namespace {

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void SetBackground(QLineEdit* edit, TColour colour) {
    QColor base;
    switch (colour) {
    case TColour::Default:
        base = QApplication::palette(edit).color(QPalette::Base);
        break;
    case TColour::Lime:
        base = QColor(0, 255, 0);
        break;
    case TColour::Red:
        base = QColor(255, 0, 0);
        break;
    case TColour::Yellow:
        base = QColor(255, 255, 0);
        break;
    }
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, base);
    // The three colours are light: a dark theme's light text would vanish on them.
    palette.setColor(QPalette::Text, colour == TColour::Default
                                         ? QApplication::palette(edit).color(QPalette::Text)
                                         : QColor(Qt::black));
    edit->setPalette(palette);
}

// Captions keep their place and grow to their text: the laid-out widths fit a narrower typeface
// than some platforms' default, and the question label grows as its count does.
void FitWidth(QLabel* label) {
    const int needed = label->sizeHint().width();
    if (needed > label->width()) {
        label->resize(needed, label->height());
    }
}

void ShowMessage(QMessageBox::Icon icon, std::string_view caption, std::string_view text,
                 QWidget* parent) {
    QMessageBox box(icon, Q(caption), Q(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    FitCaption(box);
    box.exec();
}

// A read-only box shows the start of its text, where the verdict says "Faux!"; setText leaves
// the caret, and with it the view, at the end.
void SetReadOnlyText(QLineEdit* edit, std::string_view text) {
    edit->setText(Q(text));
    edit->setCursorPosition(0);
}

} // namespace

TfVarlenc::TfVarlenc(TRandomPick pick, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TfVarlenc>()), Exercise_(std::move(pick)) {
    fVarlenc = this;
    ui->setupUi(this);
    // Minimise and close; no maximise, since the layout is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The boxes have no length limit of their own.
    for (QLineEdit* edit : ui->centralwidget->findChildren<QLineEdit*>()) {
        edit->setMaxLength(std::numeric_limits<int>::max());
    }
    ApplyFonts();
    AddRuleLine();
    SecondClick_ = new TSecondClickFilter(ui->btQuestion);
    move(301, 77);
    // The client area between the menu bar and the status bar is 867 x 300.
    resize(867, 300 + ui->mMenu->sizeHint().height() + statusBar()->sizeHint().height());
    Connect();
    Render();
    RunGuarded(this, [this] { FormCreate(); });
    ui->btQuestion->setFocus();
}

TfVarlenc::~TfVarlenc() {
    if (fVarlenc == this) {
        fVarlenc = nullptr;
    }
}

void TfVarlenc::ApplyFonts() {
    // Pixel heights as laid out, on every screen. The menu bar keeps the platform's font.
    QFont base = ui->centralwidget->font();
    base.setPixelSize(17);
    ui->centralwidget->setFont(base);
    QFont title = base;
    title.setPixelSize(22);
    title.setBold(true);
    ui->StaticText1->setFont(title);
    QFont heading = base;
    heading.setUnderline(true);
    ui->laQuestion->setFont(heading);
    ui->Label5->setFont(heading);
    for (QLabel* label : ui->centralwidget->findChildren<QLabel*>()) {
        FitWidth(label);
    }
}

// The rule behind the last reply, under the laid-out client area. A label with no accessible
// name of its own, so that a screen reader reads its text.
void TfVarlenc::AddRuleLine() {
    laRule = new QLabel(this);
    laRule->setObjectName(QStringLiteral("laRule"));
    laRule->setFont(ui->centralwidget->font());
    laRule->setTextFormat(Qt::PlainText);
    // Its text starts in line with the controls above it.
    laRule->setContentsMargins(8, 0, 0, 0);
    // A long line is cut rather than widening the window.
    laRule->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(laRule, 1);
}

void TfVarlenc::Connect() {
    connect(ui->mExerciseNew, &QAction::triggered, this,
            Guarded(this, &TfVarlenc::mExerciseNewClick));
    connect(ui->mExerciseOpen, &QAction::triggered, this,
            Guarded(this, &TfVarlenc::mExerciseOpenClick));
    connect(ui->mExerciseReload, &QAction::triggered, this,
            Guarded(this, &TfVarlenc::mExerciseReloadClick));
    connect(ui->mExerciseCheck, &QAction::triggered, this,
            Guarded(this, &TfVarlenc::mExerciseCheckClick));
    connect(ui->mExerciseReview, &QAction::triggered, this,
            Guarded(this, &TfVarlenc::mExerciseReviewClick));
    connect(ui->mExerciseRetry, &QAction::triggered, this,
            Guarded(this, &TfVarlenc::mExerciseRetryClick));
    connect(ui->mExerciseExit, &QAction::triggered, this,
            Guarded(this, &TfVarlenc::mExerciseExitClick));
    connect(ui->mOptionsQuestions, &QAction::triggered, this,
            Guarded(this, &TfVarlenc::mOptionsQuestionsClick));
    connect(ui->mOptionsRegExclude, &QAction::triggered, this,
            Guarded(this, &TfVarlenc::mOptionsRegExcludeClick));
    connect(ui->mHelpGrammar, &QAction::triggered, this,
            Guarded(this, &TfVarlenc::mHelpGrammarClick));
    connect(ui->mHelpHelp, &QAction::triggered, this, Guarded(this, &TfVarlenc::mHelpHelpClick));
    connect(ui->mHelpAbout, &QAction::triggered, this, Guarded(this, &TfVarlenc::mHelpAboutClick));
    connect(ui->btQuestion, &QPushButton::clicked, this,
            Guarded(this, &TfVarlenc::btQuestionClick));
    connect(ui->btAcirc, &QPushButton::clicked, this, Guarded(this, &TfVarlenc::btAcircClick));
    connect(ui->btEaigu, &QPushButton::clicked, this, Guarded(this, &TfVarlenc::btEaiguClick));
    connect(ui->btEgrave, &QPushButton::clicked, this, Guarded(this, &TfVarlenc::btEgraveClick));
    connect(ui->btEcirc, &QPushButton::clicked, this, Guarded(this, &TfVarlenc::btEcircClick));
    connect(ui->btEtrema, &QPushButton::clicked, this, Guarded(this, &TfVarlenc::btEtremaClick));
    connect(ui->btIcirc, &QPushButton::clicked, this, Guarded(this, &TfVarlenc::btIcircClick));
    connect(ui->btItrema, &QPushButton::clicked, this, Guarded(this, &TfVarlenc::btItremaClick));
    connect(ui->btUcirc, &QPushButton::clicked, this, Guarded(this, &TfVarlenc::btUcircClick));
    connect(ui->btCcedil, &QPushButton::clicked, this, Guarded(this, &TfVarlenc::btCcedilClick));
}

void TfVarlenc::Render() {
    const TView& view = Exercise_.View();
    ui->laQuestion->setText(Q(view.laQuestion));
    FitWidth(ui->laQuestion);
    SetReadOnlyText(ui->edMasc, view.edMasc);
    ui->edFem->setText(Q(view.edFem));
    SetReadOnlyText(ui->edEval, view.edEval);
    SetBackground(ui->edEval, view.edEvalColour);
    SetReadOnlyText(ui->edQuestions, view.edQuestions);
    SetReadOnlyText(ui->edCorrect, view.edCorrect);
    SetReadOnlyText(ui->edFalse, view.edFalse);
    SetReadOnlyText(ui->edSuccess, view.edSuccess);
    SetBackground(ui->edSuccess, view.edSuccessColour);
    ui->btQuestion->setText(Q(view.btQuestionCaption));
    ui->btQuestion->setEnabled(view.btQuestionEnabled);
    ui->btQuestion->setToolTip(Q(view.btQuestionToolTip));
    laRule->setText(Q(view.laRule));
    ui->mExerciseRetry->setEnabled(view.mExerciseRetryEnabled);
    if (Review_ != nullptr) {
        Review_->ShowReview(Exercise_.Review());
    }
}

void TfVarlenc::FormCreate() {
    Exercise_.StartUp();
    ui->mExerciseNew->trigger();
}

void TfVarlenc::mExerciseNewClick() {
    Exercise_.NewExercise();
    Render();
}

void TfVarlenc::mExerciseReviewClick() {
    if (Review_ == nullptr) {
        Review_ = new TfReview(this);
    }
    Review_->ShowReview(Exercise_.Review());
    Review_->show();
    Review_->raise();
    Review_->activateWindow();
}

void TfVarlenc::mExerciseRetryClick() {
    Exercise_.RetryMistakes();
    Render();
}

void TfVarlenc::mExerciseExitClick() {
    close();
}

void TfVarlenc::btQuestionClick() {
    const TQuestionResult result = Exercise_.QuestionClick(ui->edFem->text().toStdString());
    SecondClick_->ClickHandled(result == TQuestionResult::Evaluated);
    Render();
    switch (result) {
    case TQuestionResult::Asked:
        ui->edFem->setFocus();
        break;
    case TQuestionResult::Evaluated:
        break;
    case TQuestionResult::Finished:
        ShowMessage(QMessageBox::Information, EndCaption, EndText, this);
        Exercise_.EndDialogClosed();
        Render();
        break;
    case TQuestionResult::ProgramError:
        ShowMessage(QMessageBox::Critical, ProgramErrorCaption, Exercise_.ProgramErrorText(), this);
        EndProgram();
    }
}

void TfVarlenc::mOptionsQuestionsClick() {
    QInputDialog box(this);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(Q(QuestionsBoxCaption));
    box.setLabelText(Q(QuestionsBoxPrompt));
    box.setTextValue(Q(Exercise_.QuestionsDefaultText()));
    FitCaption(box);
    // Cancel, or closing the box, leaves the setting as it was.
    if (box.exec() != QDialog::Accepted) {
        return;
    }
    Exercise_.SetQuestionsFromText(box.textValue().toStdString());
}

void TfVarlenc::mOptionsRegExcludeClick() {
    ui->mOptionsRegExclude->setChecked(Exercise_.ToggleExcludeRegular());
}

void TfVarlenc::mHelpGrammarClick() {
    fHelp->ShowHelp(HelpFile(GrammarHelpFileName), fHelp->BaseFontPoints() - 1);
}

void TfVarlenc::mHelpHelpClick() {
    fHelp->ShowHelp(HelpFile(ProgramHelpFileName), fHelp->BaseFontPoints());
}

void TfVarlenc::mHelpAboutClick() {
    ShowMessage(QMessageBox::Information, AboutCaption, AboutText(), this);
}

void AddLetter(std::string_view letter) {
    QLineEdit* reply = fVarlenc->ui->edFem;
    reply->setText(reply->text() + Q(letter));
    reply->setFocus();
}

void TfVarlenc::btAcircClick() {
    AddLetter("â");
}
void TfVarlenc::btEaiguClick() {
    AddLetter("é");
}
void TfVarlenc::btEgraveClick() {
    AddLetter("è");
}
void TfVarlenc::btEcircClick() {
    AddLetter("ê");
}
void TfVarlenc::btEtremaClick() {
    AddLetter("ë");
}
void TfVarlenc::btIcircClick() {
    AddLetter("î");
}
void TfVarlenc::btItremaClick() {
    AddLetter("ï");
}
void TfVarlenc::btUcircClick() {
    AddLetter("û");
}
void TfVarlenc::btCcedilClick() {
    AddLetter("ç");
}

} // namespace varlenc
