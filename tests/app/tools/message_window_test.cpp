/*
 * Checks the message window: how many lines it keeps, where it scrolls, when it shows itself and
 * what clicks on its lines do. Lines come singly, as a batch or from another thread, and have to
 * end up the same way and in order. The tests read the list widget inside the window and run the
 * event loop where the window does something later.
 */
#include "app/tools/message_window.h"

#include "app/widget_driver.h"

#include <QListWidget>
#include <QScrollBar>
#include <gmock/gmock.h>

namespace vorna::test {
namespace {

class MessageWindow : public testing::Test {
protected:
    void AddNumbers(int first, int last) {
        // Only the first line asks for the window to be shown.
        for (int n = first; n <= last; ++n)
            window.AddMessage(std::to_string(n), n == first);
    }

    std::string Line(int row) const { return list.item(row)->text().toStdString(); }

    CMessageWindow window;
    // Refers to a child of `window`, which therefore has to be declared first.
    QListWidget& list = Child<QListWidget>(window);
};

TEST_F(MessageWindow, KeepsTheNewestLinesInView) {
    AddNumbers(1, 5000);
    EXPECT_EQ(list.count(), 4095);
    // Of 5000 lines the newest 4095 stay, so 905 are dropped and 906 is on top.
    EXPECT_EQ(Line(0), "906");

    const QScrollBar& bar = *list.verticalScrollBar();
    const auto atEnd = [&] { return bar.value() > 0 && bar.value() == bar.maximum(); };
    EXPECT_TRUE(QTest::qWaitFor(atEnd));
    window.AddLine("the last of the title data", false);
    Button(window, "TopLine").click();
    // A scroll to the end for the line just added may still be pending. This gives it time to
    // come, and it must not undo the click.
    QTest::qWait(60);
    EXPECT_EQ(bar.value(), 0);
    Button(window, "EndLine").click();
    EXPECT_TRUE(atEnd());
    Button(window, "Clear").click();
    EXPECT_EQ(list.count(), 0);
}

TEST_F(MessageWindow, ABatchEndsAsItsLinesWouldOneByOne) {
    const auto texts = [](CMessageWindow& messages) {
        const QListWidget& list = Child<QListWidget>(messages);
        std::vector<std::string> lines;
        for (int row = 0; row < list.count(); ++row)
            lines.push_back(list.item(row)->text().toStdString());
        return lines;
    };
    // A batch that fits, one that overflows by 5 lines, one into a full list, and one that is
    // longer than the list itself.
    for (const auto& [before, added] :
         {std::pair(0, 10), std::pair(100, 4000), std::pair(4095, 3), std::pair(9, 5000)}) {
        CMessageWindow oneByOne;
        window.ResetContent();
        for (int n = 0; n < before; ++n) {
            window.AddLine("old " + std::to_string(n), false);
            oneByOne.AddLine("old " + std::to_string(n), false);
        }
        std::vector<CMessageWindow::Line> lines;
        for (int n = 0; n < added; ++n) {
            lines.push_back({"new " + std::to_string(n), PlayRequest{1, n}});
            oneByOne.AddLine(lines.back().text, false, lines.back().request);
        }
        window.AddLines(lines);
        EXPECT_EQ(texts(window), texts(oneByOne)) << before << " and " << added;
    }
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MessageWindow, ShowsItselfOnlyWhenAskedAndClosesByHiding) {
    window.AddMessage("quiet", false);
    EXPECT_FALSE(window.isVisible());
    const std::function<void()> waysToClose[] = {[&] { Button(window, "Close").click(); },
                                                 [&] { QTest::keyClick(&list, Qt::Key_Escape); },
                                                 [&] { window.close(); }};
    for (const auto& close : waysToClose) {
        window.AddMessage("loud", true);
        EXPECT_TRUE(window.isVisible());
        close();
        EXPECT_FALSE(window.isVisible());
    }
    // One quiet line and three loud ones: closing the window keeps its lines.
    EXPECT_EQ(list.count(), 4);
}

// The window's thread is blocked in the join all the while.
TEST_F(MessageWindow, AnotherThreadNeverWaitsAndItsLinesKeepTheirPlace) {
    std::thread([&] { AddNumbers(1, 5000); }).join();
    // Nothing has been added yet, since this thread hasn't run its event loop since the lines were
    // sent.
    EXPECT_EQ(list.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }));
    EXPECT_EQ(Line(0), "906");

    window.ResetContent();
    std::thread([&] { AddNumbers(1, 1); }).join();
    // The line from the other thread is still waiting. Adding one here has to bring that in first,
    // or 2 would stand before 1.
    AddNumbers(2, 2);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(Line(0), "1");
}

TEST_F(MessageWindow, ADoubleClickPlaysAndARightClickStops) {
    std::vector<PlayRequest> played;
    int stops = 0;
    window.onPlayCommand = [&](PlayRequest request) { played.push_back(request); };
    window.onStop = [&] { ++stops; };
    window.show();
    QTest::mouseClick(list.viewport(), Qt::RightButton);
    EXPECT_EQ(stops, 1);

    window.AddLine("a comment", false);
    window.AddLine("ffff \x83\x5C", false, PlayRequest{293, 0xFFFF});
    EXPECT_EQ(Line(1), "ffff ソ");
    const auto at = [&](int row) { return list.visualItemRect(list.item(row)).center(); };
    // Neither a single click nor a double click with the right button may play anything.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at(1));
    QTest::mouseDClick(list.viewport(), Qt::RightButton, {}, at(1));
    // Only the middle place counts: row 0 carries no request, and the last point lies below the
    // lines.
    for (const QPoint place : {at(0), at(1), at(1) + QPoint(0, 50)})
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, place);
    EXPECT_THAT(played, testing::ElementsAre(PlayRequest{293, 0xFFFF}));
}

} // namespace
} // namespace vorna::test
