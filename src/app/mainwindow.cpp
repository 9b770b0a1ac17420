#include "app/mainwindow.h"

#include "app/dialogwidth.h"
#include "app/gappicture.h"
#include "app/guard.h"
#include "app/helpfallback.h"
#include "app/progresscontrol.h"
#include "app/qtext.h"
#include "app/reviewwindow.h"
#include "app/secondclick.h"
#include "app/statusarea.h"
#include "app/windowtexts.h"
#include "exercise/texts.h"
#include "help/helptext.h"
#include "help/helpwindow.h"
#include "help/sidewindow.h"
#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <limits>
#include <string>

namespace varlenc {

TfVarlenc* fVarlenc = nullptr;

namespace {

constexpr int ReplyMaxLength = 200;
// Under the verdict box (213 + 31), beside the question button.
constexpr int MarkedReplyTop = 252;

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
    edit->setText(QShown(text));
    edit->setCursorPosition(0);
}

// Each menu item with its handler, and its shortcut (empty: none); every one runs through the
// guard. The access letters are in the layout's captions.
struct TMenuItem {
    QAction* Ui::TfVarlenc::*Action;
    void (TfVarlenc::*Click)();
    const char* Shortcut;
};
const TMenuItem MenuItems[] = {
    {&Ui::TfVarlenc::mExerciseNew, &TfVarlenc::mExerciseNewClick, "Ctrl+N"},
    {&Ui::TfVarlenc::mExerciseOpen, &TfVarlenc::mExerciseOpenClick, "Ctrl+O"},
    {&Ui::TfVarlenc::mExerciseReload, &TfVarlenc::mExerciseReloadClick, "F5"},
    {&Ui::TfVarlenc::mExerciseCheck, &TfVarlenc::mExerciseCheckClick, ""},
    {&Ui::TfVarlenc::mExerciseReview, &TfVarlenc::mExerciseReviewClick, "Ctrl+B"},
    {&Ui::TfVarlenc::mExerciseRetry, &TfVarlenc::mExerciseRetryClick, ""},
    {&Ui::TfVarlenc::mExerciseExit, &TfVarlenc::mExerciseExitClick, "Ctrl+Q"},
    {&Ui::TfVarlenc::mOptionsQuestions, &TfVarlenc::mOptionsQuestionsClick, ""},
    {&Ui::TfVarlenc::mOptionsRegExclude, &TfVarlenc::mOptionsRegExcludeClick, ""},
    {&Ui::TfVarlenc::mHelpGrammar, &TfVarlenc::mHelpGrammarClick, "F1"},
    {&Ui::TfVarlenc::mHelpHelp, &TfVarlenc::mHelpHelpClick, ""},
    {&Ui::TfVarlenc::mHelpAbout, &TfVarlenc::mHelpAboutClick, ""},
};

// The nine accent buttons of the layout, each with its handler and the letter of its caption.
struct TLetterButton {
    QPushButton* Ui::TfVarlenc::*Button;
    void (TfVarlenc::*Click)();
    std::string_view Letter;
};
const TLetterButton LetterButtons[] = {
    {&Ui::TfVarlenc::btAcirc, &TfVarlenc::btAcircClick, "â"},
    {&Ui::TfVarlenc::btEaigu, &TfVarlenc::btEaiguClick, "é"},
    {&Ui::TfVarlenc::btEgrave, &TfVarlenc::btEgraveClick, "è"},
    {&Ui::TfVarlenc::btEcirc, &TfVarlenc::btEcircClick, "ê"},
    {&Ui::TfVarlenc::btEtrema, &TfVarlenc::btEtremaClick, "ë"},
    {&Ui::TfVarlenc::btIcirc, &TfVarlenc::btIcircClick, "î"},
    {&Ui::TfVarlenc::btItrema, &TfVarlenc::btItremaClick, "ï"},
    {&Ui::TfVarlenc::btUcirc, &TfVarlenc::btUcircClick, "û"},
    {&Ui::TfVarlenc::btCcedil, &TfVarlenc::btCcedilClick, "ç"},
};

std::string_view LetterOf(QPushButton* Ui::TfVarlenc::*button) {
    for (const TLetterButton& entry : LetterButtons) {
        if (entry.Button == button) {
            return entry.Letter;
        }
    }
    return {};
}

} // namespace

TfVarlenc::TfVarlenc(TRandomPick pick, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TfVarlenc>()), Exercise_(std::move(pick)),
      ListCommands_(this, *this) {
    fVarlenc = this;
    ui->setupUi(this);
    // Minimise and close; no maximise, since the layout is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The boxes the program fills have no length limit of their own. The reply box takes far
    // more than any feminine, but not so much that a long reply could hide what is said of it.
    for (QLineEdit* edit : ui->centralwidget->findChildren<QLineEdit*>()) {
        edit->setMaxLength(std::numeric_limits<int>::max());
    }
    ui->edFem->setMaxLength(ReplyMaxLength);
    ApplyFonts();
    AddMarkedReply();
    Progress_ = new TProgressControl(
        this, Exercise_, [this] { ui->mExerciseNew->trigger(); },
        [this](TRule group) { PractiseRule(group); });
    Progress_->AddMenuItems(ui->mExercise, ui->mExerciseExit, ui->mOptions);
    AddStatusArea();
    RuleItemGroup_ = new QActionGroup(this);
    RuleItemGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    SecondClick_ = new TSecondClickFilter(ui->btQuestion);
    move(301, 77);
    // The client area between the menu bar and the status bar is 867 x 300.
    resize(867, 300 + ui->mMenu->sizeHint().height() + statusBar()->sizeHint().height());
    KeepOnScreen();
    Connect();
    Render();
    RunGuarded(this, [this] { FormCreate(); });
    ListCommands_.WarnAboutLists();
    // After a failed start-up the grey button says why: which file, and what to do.
    Render();
    ui->btQuestion->setFocus();
}

// Where it stands, if the window fits the available area of its screen there; else moved inside
// that area, so that no control falls off a small screen.
void TfVarlenc::KeepOnScreen() {
    const QScreen* screen = QGuiApplication::screenAt(pos());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen != nullptr) {
        move(PlaceInside(frameGeometry(), screen->availableGeometry()));
    }
}

void TfVarlenc::PlaceSideWindow(QWidget& window) const {
    PlaceBesideDrill(window, *this, *ui->centralwidget);
}

// The reply with its difference marked, right under the verdict box and as wide, in the reply
// box's font: where the eye already is. A screen reader says it plainly, typed then expected.
void TfVarlenc::AddMarkedReply() {
    laGapReply = new QLabel(ui->centralwidget);
    laGapReply->setObjectName(QStringLiteral("laGapReply"));
    laGapReply->setGeometry(ui->edEval->x(), MarkedReplyTop, ui->edEval->width(),
                            ui->edEval->height());
    laGapReply->setFont(ui->edFem->font());
    laGapReply->setTextFormat(Qt::RichText);
    laGapReply->setTextInteractionFlags(Qt::NoTextInteraction);
    laGapReply->setAccessibleName(QStringLiteral("Réponse comparée"));
}

void TfVarlenc::RenderMarkedReply(const TView& view) {
    const std::vector<TDiffSegment>& difference = view.laGapDifference;
    if (difference.empty()) {
        laGapReply->clear();
        laGapReply->setToolTip({});
        laGapReply->setAccessibleDescription({});
        return;
    }
    // A long reply keeps both its ends in view; the tooltip has the whole of it.
    laGapReply->setText(
        FittedGapPicture(difference, laGapReply->font(), laGapReply->contentsRect().width()));
    laGapReply->setToolTip(GapPicture(difference));
    laGapReply->setAccessibleDescription(GapDescription(difference));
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

void TfVarlenc::AddStatusArea() {
    StatusArea_ = new TStatusArea(this, ui->centralwidget->font(), [this](std::string_view letter) {
        RunGuarded(this, [letter] { AddLetter(letter); });
    });
    StatusArea_->AddLine(Progress_->MakeStatusLine(StatusArea_));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(StatusArea_, 1);
}

void TfVarlenc::Connect() {
    for (const TMenuItem& item : MenuItems) {
        QAction* action = ui.get()->*item.Action;
        action->setShortcut(QKeySequence(QString::fromLatin1(item.Shortcut)));
        connect(action, &QAction::triggered, this, Guarded(this, item.Click));
    }
    connect(ui->btQuestion, &QPushButton::clicked, this,
            Guarded(this, &TfVarlenc::btQuestionClick));
    // Enter answers, in the reply box as on the focused button; a grey button takes no click.
    ui->btQuestion->setAutoDefault(true);
    connect(ui->edFem, &QLineEdit::returnPressed, ui->btQuestion, &QPushButton::click);
    for (const TLetterButton& button : LetterButtons) {
        connect(ui.get()->*button.Button, &QPushButton::clicked, this, Guarded(this, button.Click));
    }
    connect(StatusArea_->SpeechLine().Button(), &QPushButton::clicked, this,
            Guarded(this, &TfVarlenc::btListenClick));
}

void TfVarlenc::Render(const TView& view) {
    ui->laQuestion->setText(Q(view.laQuestion));
    FitWidth(ui->laQuestion);
    SetReadOnlyText(ui->edMasc, view.edMasc);
    ui->edFem->setText(Q(view.edFem));
    ui->edFem->setReadOnly(view.edFemReadOnly);
    SetReadOnlyText(ui->edEval, view.edEval);
    SetBackground(ui->edEval, view.edEvalColour);
    SetReadOnlyText(ui->edQuestions, view.edQuestions);
    SetReadOnlyText(ui->edCorrect, view.edCorrect);
    SetReadOnlyText(ui->edFalse, view.edFalse);
    SetReadOnlyText(ui->edSuccess, view.edSuccess);
    SetBackground(ui->edSuccess, view.edSuccessColour);
    ui->btQuestion->setText(Q(view.btQuestionCaption));
    ui->btQuestion->setEnabled(view.btQuestionEnabled);
    // It may name a folder, whose name may hold what a display would obey.
    ui->btQuestion->setToolTip(QShown(view.btQuestionToolTip));
    StatusArea_->Render(view, Exercise_.SpokenReply());
    RenderMarkedReply(view);
    ui->mExerciseRetry->setEnabled(view.mExerciseRetryEnabled);
    RenderRuleMenu();
    if (Review_ != nullptr) {
        Review_->ShowReview(Exercise_.Review());
    }
}

void TfVarlenc::SetSoundPlayer(std::unique_ptr<TPlayer> player) {
    StatusArea_->SpeechLine().SetPlayer(std::move(player));
}

void TfVarlenc::SetVoice(TVoice& voice) {
    StatusArea_->SpeechLine().SetVoice(voice);
}

// Speech starts once the window is painted: the module and its libraries load after the learner
// sees the window, not before.
bool TfVarlenc::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // Its frame is known once it is shown: then the whole of it is kept on the screen.
    if (event->type() == QEvent::Show && !PlacedOnScreen_) {
        PlacedOnScreen_ = true;
        KeepOnScreen();
    }
    if (event->type() == QEvent::Paint && !SpeechStarted_) {
        SpeechStarted_ = true;
        QTimer::singleShot(0, this, [this] {
            RunGuarded(this, [this] {
                StatusArea_->SpeechLine().Start(!Exercise_.View().edEval.empty());
            });
            RunGuarded(this, [this] { Progress_->WindowPainted(); });
        });
    }
    return handled;
}

void TfVarlenc::btListenClick() {
    StatusArea_->SpeechLine().Listen(Exercise_.View().edMasc, Exercise_.SpokenReply());
}

void TfVarlenc::RenderRuleMenu() {
    const std::vector<TRuleItem> items = Exercise_.RuleItems();
    const bool sameItems =
        std::equal(items.begin(), items.end(), RuleItemsShown_.begin(), RuleItemsShown_.end(),
                   [](const TRuleItem& a, const TRuleItem& b) {
                       return a.Caption == b.Caption && a.Group == b.Group;
                   });
    if (!sameItems) {
        // An item may be the one whose click got here: it goes once its click is over.
        for (QAction* old : RuleItemGroup_->actions()) {
            RuleItemGroup_->removeAction(old);
            ui->mOptionsRule->removeAction(old);
            old->deleteLater();
        }
        for (const TRuleItem& item : items) {
            auto* action = new QAction(Q(item.Caption), RuleItemGroup_);
            action->setCheckable(true);
            ui->mOptionsRule->addAction(action);
            const TRuleChoice group = item.Group;
            connect(action, &QAction::triggered, this, [this, group] {
                RunGuarded(this, [this, group] { mOptionsRuleClick(group); });
            });
        }
    }
    const QList<QAction*> actions = RuleItemGroup_->actions();
    for (std::size_t i = 0; i < items.size(); ++i) {
        actions[static_cast<qsizetype>(i)]->setChecked(items[i].Checked);
    }
    RuleItemsShown_ = items;
}

void TfVarlenc::FormCreate() {
    Exercise_.StartUp(ListCommands_.ListFolder());
    ui->mExerciseNew->trigger();
}

void TfVarlenc::mExerciseNewClick() {
    Progress_->BeforeNewExercise();
    Exercise_.NewExercise();
    Render();
    // The next key is the question button's: Space or Enter asks, and types nothing.
    ui->btQuestion->setFocus();
}

void TfVarlenc::SetCheckJob(TCheckJob job) {
    ListCommands_.SetCheckJob(std::move(job));
}

void TfVarlenc::SetFolderChooser(TFolderChooser chooser) {
    ListCommands_.SetFolderChooser(std::move(chooser));
}

void TfVarlenc::mExerciseOpenClick() {
    ListCommands_.Open();
}

void TfVarlenc::mExerciseReloadClick() {
    ListCommands_.Reload();
}

void TfVarlenc::mExerciseCheckClick() {
    ListCommands_.Check();
}

void TfVarlenc::ReadLists(const std::filesystem::path& folder) {
    Exercise_.ReloadLists(folder);
}

bool TfVarlenc::ListsInUse() const {
    return Exercise_.ListsRead();
}

// The window shows its first layout with nothing to ask, as after a failed start-up.
void TfVarlenc::ShowListsUnread(const std::string& reason) {
    TView view = Exercise_.View();
    view.btQuestionToolTip = reason;
    Render(view);
}

void TfVarlenc::StartNewExercise() {
    ui->mExerciseNew->trigger();
}

// The warning comes when its check is done, so it sets its own line only: a Render would
// overwrite a reply being typed. The window grows or shrinks with the line, so that the laid-out
// client area keeps its height.
void TfVarlenc::ShowListWarning(const std::string& warning) {
    const int before = statusBar()->sizeHint().height();
    StatusArea_->ShowWarning(warning);
    // The status bar sizes itself to its widgets with the next layout pass; this is that pass.
    QCoreApplication::sendPostedEvents(statusBar(), QEvent::LayoutRequest);
    resize(width(), height() + statusBar()->sizeHint().height() - before);
    KeepOnScreen();
}

void TfVarlenc::mExerciseReviewClick() {
    if (Review_ == nullptr) {
        Review_ = new TfReview(this, [this](const TReviewRow& row) {
            return StatusArea_->SpeechLine().HeardSame(row.Masculine, row.Spoken);
        });
        connect(Review_, &TfReview::RuleChosen, this,
                [this](TRule group) { RunGuarded(this, [this, group] { PractiseRule(group); }); });
    }
    Review_->ShowReview(Exercise_.Review());
    PlaceSideWindow(*Review_);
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
    if (result == TQuestionResult::Evaluated || result == TQuestionResult::Finished) {
        Progress_->Evaluated(result);
    }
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
    RenderRuleMenu();
}

void TfVarlenc::mOptionsRuleClick(TRuleChoice group) {
    Exercise_.ChooseRule(group);
    RenderRuleMenu();
}

void TfVarlenc::PractiseRule(TRule group) {
    Exercise_.ChooseRule(group);
    // Nouveau gives the question button the focus; the drill comes in front of the Bilan.
    ui->mExerciseNew->trigger();
    activateWindow();
    raise();
}

void TfVarlenc::mHelpGrammarClick() {
    TfHelp& help = HelpWindow();
    PlaceSideWindow(help);
    help.ShowHelp(HelpFile(ListCommands_.ListFolder(), GrammarHelpFileName),
                  help.BaseFontPoints() - 1);
}

void TfVarlenc::mHelpHelpClick() {
    TfHelp& help = HelpWindow();
    PlaceSideWindow(help);
    help.ShowHelp(HelpFile(ListCommands_.ListFolder(), ProgramHelpFileName), help.BaseFontPoints());
}

void TfVarlenc::mHelpAboutClick() {
    ShowMessage(QMessageBox::Information, AboutCaption, AboutText(), this);
}

void AddLetter(std::string_view letter) {
    QLineEdit* reply = fVarlenc->ui->edFem;
    // A judged reply stays as it was judged.
    if (!reply->isReadOnly()) {
        // At the caret, in place of a selection; the caret then stands after the letter.
        reply->insert(Q(letter));
    }
    reply->setFocus();
}

void TfVarlenc::btAcircClick() {
    AddLetter(LetterOf(&Ui::TfVarlenc::btAcirc));
}
void TfVarlenc::btEaiguClick() {
    AddLetter(LetterOf(&Ui::TfVarlenc::btEaigu));
}
void TfVarlenc::btEgraveClick() {
    AddLetter(LetterOf(&Ui::TfVarlenc::btEgrave));
}
void TfVarlenc::btEcircClick() {
    AddLetter(LetterOf(&Ui::TfVarlenc::btEcirc));
}
void TfVarlenc::btEtremaClick() {
    AddLetter(LetterOf(&Ui::TfVarlenc::btEtrema));
}
void TfVarlenc::btIcircClick() {
    AddLetter(LetterOf(&Ui::TfVarlenc::btIcirc));
}
void TfVarlenc::btItremaClick() {
    AddLetter(LetterOf(&Ui::TfVarlenc::btItrema));
}
void TfVarlenc::btUcircClick() {
    AddLetter(LetterOf(&Ui::TfVarlenc::btUcirc));
}
void TfVarlenc::btCcedilClick() {
    AddLetter(LetterOf(&Ui::TfVarlenc::btCcedil));
}

} // namespace varlenc
