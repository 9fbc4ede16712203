#pragma once
// The named parts of the application root and its stage, shared by the root's layout (which
// binds to them) and by the code that drives them (through IMain).

#include <QObject>
#include <QRectF>
#include <QTimer>
#include <memory>

#include "core/runtime/IRuntime.h"
#include "core/shell/IMain.h"
#include "qv/di/Injector.h"

class MainParts : public QObject, public IMain {
    Q_OBJECT
    Q_PROPERTY(ShellLabel* pageName READ pageNamePart CONSTANT)
    Q_PROPERTY(ShellButton* backBtn READ backBtnPart CONSTANT)
    Q_PROPERTY(ShellButton* profileBtn READ profileBtnPart CONSTANT)
    Q_PROPERTY(ShellPart* topActionBar READ topActionBarPart CONSTANT)
    Q_PROPERTY(ShellPart* bottomMenu READ bottomMenuPart CONSTANT)
    Q_PROPERTY(ShellPart* mainshell READ mainshellPart CONSTANT)
    Q_PROPERTY(int runtimeDPI READ runtimeDPI NOTIFY runtimeDPIChanged)
    Q_PROPERTY(bool tabletLandscape READ isTabletLandscape NOTIFY stageResized)

public:
    MainParts();

    void inject(qv::di::Injector& in) { runtime = in.get<IRuntime>(); }

    ShellLabel& pageName() override { return pageName_; }
    ShellButton& backBtn() override { return backBtn_; }
    ShellButton& profileBtn() override { return profileBtn_; }
    ShellPart& topActionBar() override { return topActionBar_; }
    ShellPart& bottomMenu() override { return bottomMenu_; }
    ShellPart& mainshell() override { return mainshell_; }
    bool isTabletLandscape() const override;
    StageResizeSignal& stageResizeSignal() override { return stageResize_; }
    TabletLandscapeChangeSignal& tabletLandscapeChangeSignal() override { return landscapeChange_; }
    std::optional<QString> currentOrientation() const override { return std::nullopt; }

    // The test itself, on a size in the same pixels as the dpi. A dpi of 0 or less (a screen
    // that reports none) counts as the baseline density, never as an infinite width.
    static bool isTabletLandscape(double width, double height, double dpi);

    // The density class of the runtime's screen.
    int runtimeDPI() const;

    // The layout reports the root's size in device pixels on every change, and whether the soft
    // keyboard is up. The stage is the root without the keyboard: a change of the height alone
    // while the keyboard shows is the keyboard, not a stage resize. Changes reported in one turn
    // of the event loop (width and height arrive one by one) make one stage resize.
    Q_INVOKABLE void reportRootSize(double width, double height, bool keyboardShown);
    // The shell's bottom margin, so that it ends where the soft keyboard begins: the keyboard's
    // height while it shows. The input method gives the keyboard's rectangle in window
    // coordinates, the layout's own units, so it needs no scaling by the pixel ratio.
    Q_INVOKABLE double keyboardMargin(bool keyboardShown, const QRectF& keyboard) const;
    double stageWidth() const override { return stageWidth_; }
    double stageHeight() const override { return stageHeight_; }

signals:
    void stageResized();
    void runtimeDPIChanged();

private:
    ShellLabel* pageNamePart() { return &pageName_; }
    ShellButton* backBtnPart() { return &backBtn_; }
    ShellButton* profileBtnPart() { return &profileBtn_; }
    ShellPart* topActionBarPart() { return &topActionBar_; }
    ShellPart* bottomMenuPart() { return &bottomMenu_; }
    ShellPart* mainshellPart() { return &mainshell_; }
    void announceStageResize();

    std::shared_ptr<IRuntime> runtime;
    ShellLabel pageName_;
    ShellButton backBtn_{false};
    ShellButton profileBtn_{false};
    ShellPart topActionBar_;
    ShellPart bottomMenu_{false, false};
    ShellPart mainshell_;
    double stageWidth_ = 0;
    double stageHeight_ = 0;
    QTimer stageResizeMerge_;
    StageResizeSignal stageResize_;
    // The test's answer at the last stage resize; a stage not laid out yet is no tablet.
    bool announcedLandscape_ = false;
    TabletLandscapeChangeSignal landscapeChange_;
};
