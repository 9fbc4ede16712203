/*
 * Joins the page's layout to its mediator. The layout writes the scroller's size and the preview
 * surface and reads the box back, while the mediator works through the ICameraSettingsView
 * overrides on the same members. A new scroller size goes out as a signal, and the answer comes
 * back through showPreview() and setSettingsTop(), whose notifications make the layout read the
 * numbers again. The surface and the camera may arrive in either order, so the last camera and
 * geometry are kept here.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "CameraPreview.h"
#include "core/view/NoTabView.h"
#include "core/view/ViewPartTypes.h"
#include "view/navigation/pages/camerasettings/ICameraSettingsView.h"

// Registers a class whose own header carries no QML registration macros, so that QML knows the
// type behind the start, swap and rotate properties. QML can use such a button but can't create
// one.
struct CameraSettingsButtonForeign {
    Q_GADGET
    QML_FOREIGN(CameraSettingsButton)
    QML_NAMED_ELEMENT(CameraSettingsButton)
    QML_UNCREATABLE("a page's button comes with its view")
};
struct CameraProfilesListForeign {
    Q_GADGET
    QML_FOREIGN(CameraProfilesList)
    QML_NAMED_ELEMENT(CameraProfilesList)
    QML_UNCREATABLE("the profile list comes with its view")
};

// The camera settings page's view. The layout hands it the scroller's size and the preview
// surface; the view places the preview box where the mediator asks.
class CameraSettingsView : public NoTabView, public ICameraSettingsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CameraProfilesList* profiles READ profilesPart CONSTANT)
    Q_PROPERTY(CameraSettingsButton* start READ startPart CONSTANT)
    Q_PROPERTY(CameraSettingsButton* swap READ swapPart CONSTANT)
    Q_PROPERTY(CameraSettingsButton* rotate READ rotatePart CONSTANT)
    Q_PROPERTY(ViewLabel* noVideo READ noVideoPart CONSTANT)
    Q_PROPERTY(QString currentState READ currentState WRITE setCurrentState NOTIFY currentStateChanged)
    Q_PROPERTY(QSizeF scrollerSize READ scrollerSize WRITE setScrollerSize NOTIFY scrollerSizeChanged)
    Q_PROPERTY(CameraPreview* previewSurface READ previewSurface WRITE setPreviewSurface NOTIFY previewChanged)
    Q_PROPERTY(double boxX READ boxX NOTIFY previewChanged)
    Q_PROPERTY(double boxWidth READ boxWidth NOTIFY previewChanged)
    Q_PROPERTY(double boxHeight READ boxHeight NOTIFY previewChanged)
    Q_PROPERTY(int previewRotation READ previewRotation NOTIFY previewChanged)
    Q_PROPERTY(double settingsTop READ settingsTop NOTIFY settingsTopChanged)

public:
    explicit CameraSettingsView(QQuickItem* parent = nullptr) : NoTabView(parent), noVideo_(false) {}
    // The destructor's body runs before C++ destroys the members, so the buttons, the list and the
    // signals still exist during releaseView(). The surface is owned elsewhere and may outlive the
    // view, hence it is told to let go of the camera.
    ~CameraSettingsView() override {
        releaseView();
        if (surface_) surface_->setCamera(nullptr);
    }
    void dispose() override {}

    CameraProfilesList& cameraProfilesList() override { return profiles_; }
    CameraSettingsButton& startCameraButton() override { return start_; }
    CameraSettingsButton& swapCameraButton() override { return swap_; }
    CameraSettingsButton& rotateCameraButton() override { return rotate_; }
    ViewLabel& noVideoMessage() override { return noVideo_; }
    QSizeF scrollerSize() const override { return scroller_; }
    qv::Signal<>& scrollerResizedSignal() override { return scrollerResized_; }
    // An unchanged size stops here, so a repeated layout pass doesn't set the preview up again.
    // The size is stored before the dispatch because the mediator's handler reads it back through
    // scrollerSize().
    void setScrollerSize(const QSizeF& s) {
        if (s == scroller_) return;
        scroller_ = s;
        emit scrollerSizeChanged();
        scrollerResized_.dispatch();
    }
    // The state is the one state() returns; no second copy is kept here that could drift from it.
    QString currentState() const override { return state(); }
    void setCurrentState(const QString& s) override {
        if (s == state()) return;
        setState(s);
        emit currentStateChanged();
    }
    // Works with or without a surface. Without one, the camera and geometry are only remembered,
    // and setPreviewSurface() applies them later. previewChanged comes last, so that whoever reads
    // the box on that signal gets the new numbers.
    void showPreview(const std::shared_ptr<Camera>& camera, const CameraPreviewGeometry& g) override {
        geometry_ = g;
        if (surface_) {
            surface_->setCamera(camera);
            surface_->setTurn(g.rotation);
        }
        camera_ = camera;
        emit previewChanged();
    }
    void setSettingsTop(double y) override {
        settingsTop_ = y;
        emit settingsTopChanged();
    }

    CameraPreview* previewSurface() const { return surface_; }
    // A surface that arrives after showPreview() catches up here with the remembered camera and
    // turn. With no camera yet it is only stored, and the next showPreview() fills it.
    void setPreviewSurface(CameraPreview* s) {
        if (s == surface_) return;
        surface_ = s;
        if (surface_ && camera_) {
            surface_->setCamera(camera_);
            surface_->setTurn(geometry_.rotation);
        }
        emit previewChanged();
    }
    double boxX() const { return geometry_.boxX; }
    double boxWidth() const { return geometry_.boxWidth; }
    double boxHeight() const { return geometry_.boxHeight; }
    int previewRotation() const { return geometry_.rotation; }
    double settingsTop() const { return settingsTop_; }

signals:
    void currentStateChanged();
    void scrollerSizeChanged();
    void previewChanged();
    void settingsTopChanged();

private:
    // QML properties need pointers where the mediator's interface hands out references; both lead
    // to the same members.
    CameraProfilesList* profilesPart() { return &profiles_; }
    CameraSettingsButton* startPart() { return &start_; }
    CameraSettingsButton* swapPart() { return &swap_; }
    CameraSettingsButton* rotatePart() { return &rotate_; }
    ViewLabel* noVideoPart() { return &noVideo_; }

    // Held by value, so their addresses stay the same for the view's whole life. The CONSTANT
    // properties and the references given to the mediator rely on that.
    CameraProfilesList profiles_;
    CameraSettingsButton start_, swap_, rotate_;
    ViewLabel noVideo_;
    QSizeF scroller_;
    qv::Signal<> scrollerResized_;
    // Becomes null by itself when the surface is destroyed, which is why it is tested before each
    // use.
    QPointer<CameraPreview> surface_;
    // Shared ownership keeps the camera alive for a surface that is set later.
    std::shared_ptr<Camera> camera_;
    CameraPreviewGeometry geometry_;
    double settingsTop_ = 0;
};
