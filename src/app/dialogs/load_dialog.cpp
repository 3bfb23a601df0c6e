/*
 * Lets the user pick a title from TitleTable, narrowed by kind, filter and availability and sorted
 * by a column. Those choices live in the caller's SelInfo: each control writes its choice there
 * and calls FillList(), which rebuilds the whole list from it. m_rows holds the table index of
 * each listed row, in list order, and is the link from the list back to the table. The
 * availability entries also belong to the caller and run parallel to TitleTable. accept() leaves
 * the chosen title in m_pSelected.
 */
#include "app/dialogs/load_dialog.h"

#include "app/controls.h"
#include "app/dialogs/rom_check.h"
#include "app/qt_text.h"
#include "common/text.h"
#include "platform/profile_file.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>

namespace vorna {

namespace {

// Negative, as are the system codes below, because codes from 0 up are company indexes.
constexpr int kFilterNew = -3;
constexpr int kFilterUpdated = -4;

// The prefix is compared with the start of a title's system. The space that ends "SYSTEM-I "
// matters: without it, that filter would take the SYSTEM-II titles as well.
struct TitleFilter {
    const char* label;
    int code;
    std::string_view systemPrefix = "";
};

// The companies follow these, with their indexes as codes.
constexpr TitleFilter kFilters[] = {
    {"< ALL >", SelInfo::kAll},
    {"< NEW >", kFilterNew},
    {"< UPDATED >", kFilterUpdated},
    {"[ NEOGEO ]", -10, "NEOGEO"},
    {"[ SYSTEM-I ]", -11, "SYSTEM-I "},
    {"[ SYSTEM-II ]", -12, "SYSTEM-II"},
    {"[ SYSTEM16 ]", -13, "SYSTEM16"},
    {"[ F2-SYSTEM ]", -14, "F2-SYSTEM"},
    {"[ MSX ]", -15, "MSX"},
};

// The numbers index kHeadings and are what SelInfo keeps as its sort column, so the order here and
// in kHeadings must stay the same.
enum Column { COLUMN_DIR, COLUMN_LIST, COLUMN_COMPANY, COLUMN_YEAR, COLUMN_TITLE, COLUMN_SYSTEM, COLUMN_COMMENT };

constexpr const char* kHeadings[] = {"Dir", "list", "Company", "year", "Title", "System", "Comment"};

bool Contains(std::span<const int> ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// A code found in kFilters is judged by its system prefix, any other as a company index: -12 takes
// the systems that start with "SYSTEM-II", while 5 takes the titles whose company is 5.
bool PassesFilter(const TitleRecord& title, int code) {
    switch (code) {
    case kFilterNew: return Contains(NewTitleIds, title.id);
    case kFilterUpdated: return Contains(UpdatedTitleIds, title.id);
    default:
        const auto* filter = std::ranges::find(kFilters, code, &TitleFilter::code);
        return filter != std::end(kFilters) ? title.system.starts_with(filter->systemPrefix) : title.company == code;
    }
}

bool IsListed(const TitleRecord& title, AvailabilityEntry availability, const SelInfo& selInfo) {
    return PassesFilter(title, selInfo.filter) && (selInfo.kind == SelInfo::kAll || selInfo.kind == title.kind) &&
           !(selInfo.available && availability.romsMissing);
}

std::string CellText(const TitleRecord& title, AvailabilityEntry availability, int column) {
    switch (column) {
    case COLUMN_DIR: return std::string(title.romName);
    case COLUMN_LIST: return availability.hasTitleData ? "ok" : "";
    case COLUMN_COMPANY: return std::string(CompanyNames[title.company]);
    case COLUMN_YEAR: return title.year ? Format("%04d", title.year) : "?";
    case COLUMN_TITLE: return std::string(title.title);
    case COLUMN_SYSTEM: return std::string(title.system);
    case COLUMN_COMMENT: return std::string(title.comment);
    default: return "";
    }
}

// Rows that are equal in the column keep their order.
void SortRows(std::vector<int>& rows, std::span<const AvailabilityEntry> availability, int column, bool ascending) {
    // Indexed by table row, not by position in rows, so that the comparison can look a key up
    // directly while the rows move. Rows that are not listed leave their keys empty.
    std::vector<std::string> keys(TitleTable.size());
    for (const int row : rows) {
        // An unknown year is 0 and gets the key "0000", which sorts before every real year. Its
        // cell text "?" would sort after the digits.
        keys[row] = column == COLUMN_YEAR ? Format("%04d", TitleTable[row].year)
                                          : ToLower(CellText(TitleTable[row], availability[row], column));
    }
    // Descending swaps the operands instead of reversing the result, since a reversal would also
    // turn equal rows around.
    std::ranges::stable_sort(rows, [&](int a, int b) { return ascending ? keys[a] < keys[b] : keys[b] < keys[a]; });
}

std::vector<AvailabilityEntry> CheckAvailability(const PlayerSettings& settings, const CTitleData& titleData) {
    std::vector<AvailabilityEntry> availability(TitleTable.size());
    // With the check turned off, romsMissing keeps its initial value and no set is looked for.
    if (settings.RomCheck) {
        const CRomCheck check(settings);
        for (std::size_t i = 0; i < TitleTable.size(); ++i)
            availability[i].romsMissing = !check.IsRomSetPresent(TitleTable[i].romName);
    }
    TitleTable_MarkTitleData(availability, titleData);
    return availability;
}

// A green dot for a set that is there, a red cross for one that is not.
constexpr int kMarkSize = 12;

QIcon DrawMark(bool missing) {
    QIcon icon;
    // Pixmaps of 12, 24 and 36 pixels, for screens with different scaling. The painter is scaled
    // to match, so the coordinates below are in units of the 12 pixel mark.
    for (const int scale : {1, 2, 3}) {
        QPixmap pixmap(kMarkSize * scale, kMarkSize * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        if (missing) {
            painter.setPen(QPen(QColor(220, 60, 60), 2, Qt::SolidLine, Qt::RoundCap));
            painter.drawLines({QLineF(3, 3, 9, 9), QLineF(3, 9, 9, 3)});
        } else {
            painter.setPen(QColor(0, 90, 30));
            painter.setBrush(QColor(60, 210, 90));
            painter.drawEllipse(QPointF(6, 6), 4.5, 4.5);
        }
        // The painter has to let go of the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(pixmap);
        // Without a picture of its own for this mode, the mark would be tinted by the style in a
        // selected row.
        icon.addPixmap(pixmap, QIcon::Selected);
    }
    return icon;
}

// Enough for every title of the table, and for the heading with its sort arrow.
int ColumnWidth(const QFontMetrics& metrics, int column) {
    constexpr int kMargins = 12;
    constexpr int kSortArrow = 14;
    int width = metrics.horizontalAdvance(kHeadings[column]) + kSortArrow;
    for (const TitleRecord& title : TitleTable)
        width = std::max(width, metrics.horizontalAdvance(ToQString(CellText(title, {}, column))));
    // The first column also holds the mark and a gap, 12 + 6 = 18 pixels more than the others.
    return width + kMargins + (column == COLUMN_DIR ? kMarkSize + kMargins / 2 : 0);
}

std::string TitleListLine(const TitleRecord& title) {
    // A title that is in both lists counts as new.
    const char* status = Contains(NewTitleIds, title.id) ? "NEW" : Contains(UpdatedTitleIds, title.id) ? "UPDATE" : "";
    std::string line;
    for (const std::string_view field : {title.romName, CompanyNames[title.company], title.title})
        line.append(field).append(",");
    return line + status + '\n';
}

// The file is meant to be run. Only the built-in set names get into it, and none has a character that a shell acts on.
std::string MakeDirLine(const TitleRecord& title) {
    return std::string("mkdir ").append(title.romName) + '\n';
}

} // namespace

CLoadDialog::CLoadDialog(const PlayerSettings& settings, const CTitleData& titleData, SelInfo& selInfo,
                         std::vector<AvailabilityEntry>& availability, CMessageSink& messages, QWidget* parent)
    : CEndsHidden(parent), m_settings(settings), m_titleData(titleData), m_selInfo(selInfo),
      m_availability(availability), m_messages(messages), m_marks{DrawMark(false), DrawMark(true)} {
    // The list and the controls must exist before Refresh(), which colours them, sets them and
    // fills the list.
    CreateList();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    layout->addLayout(CreateControls());
    Refresh();
}

void CLoadDialog::Refresh() {
    m_pSelected = nullptr;
    // An empty vector asks for a new check. A filled one is used as it is, which spares looking
    // for every set again.
    if (m_availability.empty())
        m_availability = CheckAvailability(m_settings, m_titleData);
    // The same colours leave a palette, and the style's cached drawings, as they are.
    for (QWidget* control : std::initializer_list<QWidget*>{m_pList, m_pKinds, m_pFilters})
        ApplyColors(control, m_settings);
    ShowChoices();
    FillList();
}

void CLoadDialog::ShowChoices() {
    // Unblocked, each change below would fill the list, and a stored code that is not offered, for
    // which findData() gives -1, would be overwritten. Refresh() fills the list once, afterwards.
    const QSignalBlocker kinds(m_pKinds);
    const QSignalBlocker filters(m_pFilters);
    const QSignalBlocker available(m_pAvailable);
    m_pKinds->setCurrentIndex(m_pKinds->findData(m_selInfo.kind));
    m_pFilters->setCurrentIndex(m_pFilters->findData(m_selInfo.filter));
    m_pAvailable->setChecked(m_selInfo.available);
}

void CLoadDialog::CreateList() {
    m_pList = new QTreeWidget(this);
    m_pList->setRootIsDecorated(false);
    m_pList->setUniformRowHeights(true);
    m_pList->setAllColumnsShowFocus(true);
    m_pList->setIconSize({kMarkSize, kMarkSize});
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, &CLoadDialog::accept);

    QHeaderView* header = m_pList->header();
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    connect(header, &QHeaderView::sectionClicked, this, &CLoadDialog::OnColumnClick);

    m_pList->setHeaderLabels(QStringList(std::begin(kHeadings), std::end(kHeadings)));

    // The titles get the room that the other columns leave.
    constexpr int kFrameAndScrollBar = 44;
    int width = kFrameAndScrollBar;
    for (int column = COLUMN_DIR; column <= COLUMN_COMMENT; ++column) {
        const int columnWidth = ColumnWidth(m_pList->fontMetrics(), column);
        m_pList->setColumnWidth(column, columnWidth);
        width += columnWidth;
    }
    // By default the last column would take the spare room, which is meant for the titles.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(COLUMN_TITLE, QHeaderView::Stretch);
    resize(QSize(width, 38 * fontMetrics().height()).boundedTo(screen()->availableSize() * 0.95));
}

QLayout* CLoadDialog::CreateControls() {
    m_pKinds = new QComboBox;
    m_pKinds->setObjectName("kind");
    m_pKinds->addItem("< ALL >", SelInfo::kAll);
    for (int kind = 0; const std::string_view name : KindNames)
        m_pKinds->addItem(ToQString(name), kind++);
    // Connected only after the items are in, because the first one added becomes current and would
    // overwrite the stored choice.
    FollowChoice(m_pKinds, m_selInfo.kind);

    m_pFilters = new QComboBox;
    m_pFilters->setObjectName("filter");
    for (const TitleFilter& filter : kFilters)
        m_pFilters->addItem(filter.label, filter.code);
    // A company's code is its index in CompanyNames, the same number that a title holds as its
    // company.
    for (int company = 0; const std::string_view name : CompanyNames)
        m_pFilters->addItem(ToQString(name), company++);
    FollowChoice(m_pFilters, m_selInfo.filter);

    m_pAvailable = CreateCheckBox("Available", m_selInfo.available);
    connect(m_pAvailable, &QCheckBox::toggled, this, [this](bool on) {
        m_selInfo.available = on;
        FillList();
    });

    QPushButton* sortReset = CreateButton("SortReset");
    connect(sortReset, &QPushButton::clicked, this, [this] {
        // Brings back the order of the table. The direction is cleared too, so the next click on a
        // heading sorts ascending.
        m_selInfo.sort = {};
        FillList();
    });

    auto* row = new QHBoxLayout;
    row->addWidget(m_pKinds);
    row->addWidget(m_pFilters);
    row->addWidget(m_pAvailable);
    row->addWidget(sortReset);
    row->addStretch();
    row->addLayout(CreateOkCancel(this, Qt::Horizontal));
    return row;
}

// The lambda keeps a reference to the caller's variable, not to the parameter, so the SelInfo must
// outlive the dialog.
void CLoadDialog::FollowChoice(QComboBox* combo, int& code) {
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, &code] {
        code = combo->currentData().toInt();
        FillList();
    });
}

// Needs an availability entry for every title, which Refresh() sees to. The rows are gathered in
// table order, and that is the order shown when no sort is set.
void CLoadDialog::FillList() {
    m_rows.clear();
    for (int row = 0; row < std::ssize(TitleTable); ++row) {
        if (IsListed(TitleTable[row], m_availability[row], m_selInfo))
            m_rows.push_back(row);
    }

    const bool sorted = m_selInfo.sort[SelInfo::Sorted];
    const int sortColumn = m_selInfo.sort[SelInfo::SortColumn];
    const bool ascending = m_selInfo.sort[SelInfo::SortAscending];
    if (sorted)
        SortRows(m_rows, m_availability, sortColumn, ascending);
    // A stored column may be out of range. With 9, for example, CellText() gives every row the
    // same key, so the order stays, the arrow is hidden and the header is handed 6.
    m_pList->header()->setSortIndicatorShown(sorted && InRange(sortColumn, COLUMN_DIR, COLUMN_COMMENT));
    m_pList->header()->setSortIndicator(std::clamp<int>(sortColumn, COLUMN_DIR, COLUMN_COMMENT),
                                        ascending ? Qt::AscendingOrder : Qt::DescendingOrder);

    ShowRows();
    SelectLastTitle();
    // Counts only the listed rows, while the total in the window title is that of the whole table.
    const auto present = std::ranges::count_if(m_rows, [this](int row) { return !m_availability[row].romsMissing; });
    setWindowTitle(QString("Load [Total:%1 Available:%2]").arg(TitleTable.size()).arg(present));
    m_pList->setFocus();
}

void CLoadDialog::ShowRows() {
    QList<QTreeWidgetItem*> items;
    for (const int row : m_rows) {
        auto* item = new QTreeWidgetItem;
        for (int column = COLUMN_DIR; column <= COLUMN_COMMENT; ++column)
            item->setText(column, ToQString(CellText(TitleTable[row], m_availability[row], column)));
        item->setIcon(COLUMN_DIR, m_marks[m_availability[row].romsMissing]);
        items.append(item);
    }
    // Deletes the old items, and the selection goes with them, so FillList() selects the last
    // title again afterwards. The tree owns the new items, which must stay in the order of m_rows.
    m_pList->clear();
    m_pList->addTopLevelItems(items);
}

void CLoadDialog::SelectLastTitle() {
    // Looked up by id, as its row changes with filter and sort. If it is filtered out, nothing is
    // selected but idLast stays, so the title is selected again once it is listed.
    const auto row = std::ranges::find(m_rows, m_selInfo.idLast, [](int index) { return TitleTable[index].id; });
    if (row == m_rows.end())
        return;
    QTreeWidgetItem* item = m_pList->topLevelItem(static_cast<int>(row - m_rows.begin()));
    m_pList->setCurrentItem(item);
    m_pList->scrollToItem(item, QAbstractItemView::PositionAtCenter);
}

// The direction flips whichever column was sorted before.
void CLoadDialog::OnColumnClick(int column) {
    m_selInfo.sort[SelInfo::Sorted] = 1;
    m_selInfo.sort[SelInfo::SortColumn] = column;
    // After a reset, a click on the year sorts it ascending, and a click on the title next sorts
    // that descending.
    m_selInfo.sort[SelInfo::SortAscending] = !m_selInfo.sort[SelInfo::SortAscending];
    FillList();
}

void CLoadDialog::accept() {
    const QModelIndexList selected = m_pList->selectionModel()->selectedRows();
    // With nothing selected, OK leaves the dialog open.
    if (selected.isEmpty())
        return;
    // With m_rows holding 4, 9 and 17, the third row of the list is TitleTable[17].
    m_pSelected = &TitleTable[m_rows[selected.first().row()]];
    m_selInfo.idLast = m_pSelected->id;
    QDialog::accept();
}

// Only now does the list know its height.
void CLoadDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimized window is restored.
    // Selecting then would undo what the user has selected since.
    if (!event->spontaneous())
        SelectLastTitle();
}

void CLoadDialog::mousePressEvent(QMouseEvent* event) {
    QDialog::mousePressEvent(event);
    // Only a press on the bare background of the dialog counts, not one on a control. With both
    // keys held, Ctrl wins.
    if (event->button() != Qt::LeftButton || childAt(event->position().toPoint()))
        return;
    if (event->modifiers() & Qt::ControlModifier)
        SaveList("dirlist.vdl", TitleListLine);
    else if (event->modifiers() & Qt::ShiftModifier)
        SaveList("makedir.bat", MakeDirLine);
}

// Writes one line for each listed row, so the filters and the sort order decide what the file
// holds.
void CLoadDialog::SaveList(const QString& defaultName, std::string (*formatLine)(const TitleRecord&)) {
    CFileDialog& dialog = m_saveDialog.Open<CFileDialog>(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter("all (*.*)");
    // Added to a typed name that has no suffix: "vdl" for the title list, "bat" for the folder
    // commands.
    dialog.setDefaultSuffix(QFileInfo(defaultName).suffix());
    dialog.selectFile(defaultName);
    if (dialog.exec() != QDialog::Accepted)
        return;

    std::string text;
    for (const int row : m_rows)
        text += formatLine(TitleTable[row]);
    const std::string path = QFile::encodeName(dialog.selectedFiles().value(0)).toStdString();
    if (!ReplaceFile(path, text))
        m_messages.AddMessage("Can't write file." + path, true);
}

} // namespace vorna
