/*
 * Builds the menus and the toolbar around the view and sends their commands to it; the window
 * itself keeps hardly any state. An action is tied to the view in up to three ways: its trigger
 * calls a handler, HasHostChanged enables or disables it, and a stored condition gives its tick.
 * Ticks are worked out afresh whenever a menu is about to open, so handlers need not report what
 * they changed. Creation order matters, since the toolbar reuses actions that the menus make.
 */
#include "app/main_frame.h"

#include "app/about_dialog.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace vorna {

namespace {

constexpr QSize kDefaultSize(600, 228);
constexpr QSize kButtonSize(16, 16);

} // namespace

CMainFrame::CMainFrame(PlayerSetup setup) : m_pView(new CVornaView(std::move(setup), this)) {
    setWindowTitle("vorna");
    setCentralWidget(m_pView);
    // Otherwise a right click would bring up QMainWindow's own menu for showing and hiding
    // toolbars.
    setContextMenuPolicy(Qt::NoContextMenu);

    // Made before the menus, as the view menu needs its toggle action, but filled after them, when
    // `shared` is complete.
    QToolBar* toolBar = addToolBar("vorna");
    SharedActions shared;
    CreateSystemMenu(shared);
    CreateEditMenu();
    CreatePlayMenu();
    CreateViewMenu(toolBar);
    CreateOutputMenu();
    menuBar()->addSeparator();
    CreateResetMenu(shared);
    menuBar()->addSeparator();
    CreateHelpMenu();
    FillToolBar(toolBar, shared);

    // Takes the larger width and the larger height of each pair, so the menu bar and the contents
    // fit even where they need more than the default.
    resize(kDefaultSize.expandedTo(sizeHint()).expandedTo(menuBar()->sizeHint())); // large fonts need more
    // Comes last, when the actions are connected: a HasHostChanged sent before that would be lost,
    // and they would stay disabled.
    m_pView->OnCreate();
}

void CMainFrame::closeEvent(QCloseEvent*) {
    // The event is left accepted, as Qt delivers it, so the window closes after this.
    m_pView->OnDestroy();
}

void CMainFrame::moveEvent(QMoveEvent*) {
    m_pView->MoveToolWindows();
}

// ---- Menus ----

void CMainFrame::CreateSystemMenu(SharedActions& shared) {
    QMenu* menu = AddMenu("SYSTEM(&S)");
    shared.load = AddCommand(menu, "Load(&L)...\tCtrl+L", &CVornaView::OnLoad);
    shared.close = AddCommand(menu, "Close(&C)\tCtrl+X", &CVornaView::OnCloseTitle);
    menu->addSeparator();
    AddCommand(menu, "ReLoad TitleData(&R)\tF5", &CVornaView::OnReloadTitleData);
    menu->addSeparator();
    shared.openPlayList = AddCommand(menu, "Open PlayList...\tCtrl+P", &CVornaView::OnOpenPlayList);
    menu->addAction("Edit PlayList...\tCtrl+E")->setEnabled(false);
    menu->addSeparator();
    QMenu* setting = menu->addMenu("Setting(&O)");
    AddCommand(setting, "DeviceSetting(&D)...", &CVornaView::OnDeviceSetting);
    AddCommand(setting, "SystemSetting(&S)...", &CVornaView::OnSystemSetting);
    AddCommand(setting, "ColorSetting(&C)...", &CVornaView::OnColorSetting);
    menu->addSeparator();
    menu->addAction("Exit(&X)\tAlt+F4", QKeySequence("Alt+F4"), this, &QWidget::close);
}

void CMainFrame::CreateEditMenu() {
    EnableWithHost(AddCommand(AddMenu("EDIT(&E)"), "Copy for PlayList(&C)\tCtrl+C", &CVornaView::OnCopyForPlayList));
}

void CMainFrame::CreatePlayMenu() {
    // The conditions below copy this pointer, not the settings, and so read the values of the
    // moment. The settings must stay at the same address for as long as the actions exist.
    const PlayerSettings* settings = &m_pView->Settings();
    QMenu* menu = AddMenu("PLAY(&P)");
    QMenu* mode = menu->addMenu("PlayListMode(&L)");
    // Not an AddSwitch, because only the value 1 counts as on here.
    TickWhile(AddCommand(mode, "AutoPlay(&A)", &CVornaView::OnAutoPlay), [=] { return settings->ListPlayMode == 1; });
    AddSwitch(mode, "RandomPlay(&R)", &CVornaView::OnRandomPlay, &PlayerSettings::ListPlayRandom);
    mode->addSeparator();
    AddSwitch(mode, "LoopPlay(&L)", &CVornaView::OnLoopPlay, &PlayerSettings::LoopPlaylist);
    menu->addSeparator();

    // Tab is not their accelerator: the view toggles between the two.
    TickWhile(menu->addAction("Selection Free(&F)\tTab", m_pView, &CVornaView::OnSelectionFree),
              [=] { return settings->Selection == 0; });
    // The two conditions are opposites, so one of the pair is ticked whenever the menu opens.
    TickWhile(menu->addAction("Selection TitleDefined(&T)\tTab", m_pView, &CVornaView::OnSelectionTitleDefined),
              [=] { return settings->Selection != 0; });
}

void CMainFrame::CreateViewMenu(QToolBar* toolBar) {
    QMenu* menu = AddMenu("VIEW(&V)");
    AddSwitch(menu, "LevelMeter(&L)", &CVornaView::OnLevelMeter, &PlayerSettings::LevelMeter);
    menu->addSeparator();
    AddSwitch(menu, "ProcessLoad(&C)", &CVornaView::OnProcessLoad, &PlayerSettings::ViewLoad);
    AddSwitch(menu, "AutoLevel Gain(&G)", &CVornaView::OnAutoLevelGain, &PlayerSettings::ViewGain);
    menu->addSeparator();
    // This tick follows the window itself rather than a setting, unlike those of the two windows
    // below.
    TickWhile(AddCommand(menu, "MessageWindow(&M)\tF2", &CVornaView::OnMessageWindow),
              [this] { return m_pView->IsMessageWindowVisible(); });
    AddSwitch(menu, "MixingWindow(&T)\tF3", &CVornaView::OnMixingWindow, &PlayerSettings::ViewTrack);
    AddSwitch(menu, "ChannelWindow(&X)\tF4", &CVornaView::OnChannelWindow, &PlayerSettings::ViewMute);
    menu->addSeparator();
    AddSwitch(menu, "ShowAllComments(A)\tF6", &CVornaView::OnShowAllComments, &PlayerSettings::TitleAllComment);
    menu->addSeparator();
    toolBar->toggleViewAction()->setText("ToolBar(&T)");
    // Qt keeps this action's tick in step with the toolbar, so it needs no TickWhile.
    menu->addAction(toolBar->toggleViewAction());
}

void CMainFrame::CreateOutputMenu() {
    QMenu* menu = AddMenu("OUTPUT(&O)");
    AddSwitch(menu, "Monaural(&M)\tF9", &CVornaView::OnMonaural, &PlayerSettings::Monaural);
    menu->addSeparator();
    AddSwitch(menu, "LowPassFilter Enable(&F)\tF8", &CVornaView::OnLowPassFilterEnable, &PlayerSettings::LPFEnable);
    AddSwitch(menu, "AutoLevel Adjust(&A)\tF7", &CVornaView::OnAutoLevelAdjust, &PlayerSettings::AutoLevel);
    menu->addSeparator();
    TickWhile(EnableWithHost(AddCommand(menu, "WAVfile Logging(&W)\tCtrl+W", &CVornaView::OnWavFileLogging)),
              [this] { return m_pView->IsWavLogging(); });
}

void CMainFrame::CreateResetMenu(SharedActions& shared) {
    QMenu* menu = AddMenu("RESET(&R)");
    shared.systemReset = EnableWithHost(AddCommand(menu, "System Reset(&R)\tF12", &CVornaView::OnSystemReset));
    menu->addSeparator();
    AddCommand(menu, "Volume Reset(&V)\tCtrl+V", &CVornaView::OnVolumeReset);
    AddCommand(menu, "Command Reset(&C)\tF11", &CVornaView::OnCommandReset);
    menu->addSeparator();
    AddCommand(menu, "WindowPosition Reset(&W)\tCtrl+Z", &CVornaView::OnWindowPositionReset);
}

void CMainFrame::CreateHelpMenu() {
    QMenu* menu = AddMenu("HELP(&H)");
    AddCommand(menu, "KeyFunction(&K)\tF1", &CVornaView::OnKeyFunction);
    menu->addSeparator();
    menu->addAction("Version(&A)...", this, [this] { m_lastDialog.Open<CAboutDialog>(this).exec(); });
}

// Needs all four shared actions, so it must run after CreateSystemMenu and CreateResetMenu.
void CMainFrame::FillToolBar(QToolBar* toolBar, const SharedActions& shared) {
    const auto add = [toolBar](QAction* action, Picture picture, const QString& toolTip) {
        // Icon and tooltip belong to the action, so for a shared one the menu entry has them too.
        action->setIcon(MakeIcon(picture));
        action->setToolTip(toolTip);
        // An action from addOwn is on the toolbar already. Qt then moves it to the end instead of
        // adding it twice, which leaves the order as it was.
        toolBar->addAction(action);
    };
    const auto addOwn = [&](const QString& name, const QString& keys, Picture picture, Handler handler) {
        // The name has no tab, so AddCommand gives the action no shortcut; `keys` appears only in
        // the tooltip.
        QAction* action = AddCommand(toolBar, name, handler);
        add(action, picture, name + " " + keys);
        return action;
    };
    toolBar->setIconSize(kButtonSize);
    add(shared.load, Picture::Load, "Load [Ctrl+L]");
    add(shared.openPlayList, Picture::PlayList, "OpenPlayList [Ctrl+P]");
    add(shared.close, Picture::Close, "Close");
    add(shared.systemReset, Picture::Reset, "System Reset [F12]");
    toolBar->addSeparator();
    EnableWithHost(addOwn("Start", "[SPACE]", Picture::Start, &CVornaView::OnStart));
    EnableWithHost(addOwn("Stop", "[ENTER]", Picture::Stop, &CVornaView::OnStop));
    EnableWithHost(addOwn("Fadeout", "[CTRL]+[ENTER]", Picture::Fadeout, &CVornaView::OnFadeout));
    EnableWithHost(addOwn("Command Index Dec.", "[LEFT]", Picture::Previous, &CVornaView::OnCommandIndexDec));
    EnableWithHost(addOwn("Command Index Inc.", "[RIGHT]", Picture::Next, &CVornaView::OnCommandIndexInc));
    toolBar->addSeparator();
    addOwn("Volume Down", "[DOWN]", Picture::VolumeDown, &CVornaView::OnVolumeDown);
    addOwn("Volume Up", "[UP]", Picture::VolumeUp, &CVornaView::OnVolumeUp);
    toolBar->addSeparator();
    addOwn("SelModeToggle", "[TAB]", Picture::SelectionMode, &CVornaView::OnSelModeToggle);
}

// ---- What they are made of ----

QMenu* CMainFrame::AddMenu(const QString& title) {
    QMenu* menu = menuBar()->addMenu(title);
    // Opening any one menu refreshes the ticks of all of them.
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateTicks);
    return menu;
}

QAction* CMainFrame::AddCommand(QWidget* owner, const QString& text, Handler handler) {
    // Takes the part after the first tab: "Load(&L)...\tCtrl+L" gives Ctrl+L. Without a tab that
    // part is empty, and so is the key sequence. The action belongs to `owner`, while the handler
    // runs on the view.
    return owner->addAction(text, QKeySequence(text.section('\t', 1)), m_pView, handler);
}

// For settings that are on when not zero. The member pointer is kept and applied at each refresh,
// so the tick shows the current value.
void CMainFrame::AddSwitch(QMenu* menu, const QString& text, Handler handler, int PlayerSettings::*setting) {
    TickWhile(AddCommand(menu, text, handler), [this, setting] { return m_pView->Settings().*setting != 0; });
}

QAction* CMainFrame::EnableWithHost(QAction* action) {
    // Disabled until the view reports a host. The action is returned so that calls can be nested,
    // as with the WAV logging entry, which gets a tick as well.
    action->setEnabled(false);
    connect(m_pView, &CVornaView::HasHostChanged, action, &QAction::setEnabled);
    return action;
}

void CMainFrame::TickWhile(QAction* action, std::function<bool()> isOn) {
    // A checkable action flips its own tick when triggered. That is only provisional, as the next
    // opening of a menu sets it from `isOn`.
    action->setCheckable(true);
    m_ticks.push_back({action, std::move(isOn)});
}

void CMainFrame::UpdateTicks() {
    // setChecked emits toggled but not triggered, and the handlers hang on triggered, so a refresh
    // runs no command.
    for (const Tick& tick : m_ticks)
        tick.action->setChecked(tick.isOn());
}

} // namespace vorna
