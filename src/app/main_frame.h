#pragma once

#include "app/icons.h"
#include "app/type_ahead.h"
#include "app/view.h"

#include <QMainWindow>

#include <functional>
#include <vector>

namespace vorna {

// The main window: the view with its menus and its toolbar. It appears as it is made.
class CMainFrame final : public QMainWindow {
public:
    explicit CMainFrame(PlayerSetup setup);

    CVornaView& View() { return *m_pView; }

private:
    using Handler = void (CVornaView::*)();

    // The actions that a menu and the toolbar share.
    struct SharedActions {
        QAction* load = nullptr;
        QAction* openPlayList = nullptr;
        QAction* close = nullptr;
        QAction* systemReset = nullptr;
    };

    struct Tick {
        QAction* action;
        std::function<bool()> isOn;
    };

    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

    void CreateSystemMenu(SharedActions& shared);
    void CreateEditMenu();
    void CreatePlayMenu();
    void CreateViewMenu(QToolBar* toolBar);
    void CreateOutputMenu();
    void CreateResetMenu(SharedActions& shared);
    void CreateHelpMenu();
    void FillToolBar(QToolBar* toolBar, const SharedActions& shared);

    QMenu* AddMenu(const QString& title);

    // What follows a tab in the text is the accelerator.
    QAction* AddCommand(QWidget* owner, const QString& text, Handler handler);
    void AddSwitch(QMenu* menu, const QString& text, Handler handler, int PlayerSettings::*setting);

    // The update rules.
    QAction* EnableWithHost(QAction* action);
    void TickWhile(QAction* action, std::function<bool()> isOn);
    void UpdateTicks();

    const CTypeAhead m_typeAhead; // before the view, whose dialogs it serves
    CVornaView* const m_pView;
    std::vector<Tick> m_ticks;
    CLastDialog m_lastDialog;
};

} // namespace vorna
