#include "ui/worked.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/appearance.h"
#include "ui/dialogs.h"
#include "ui/drawing.h"
#include "ui/phrases.h"
#include "ui/printing.h"
#include "ui/save_file.h"
#include "ui/typeset.h"
#include "worked_figure.h"

namespace ui {

namespace {

QString workedTitle() { return phrase(phrases::kContext, phrases::kWorkedTitle); }

enum class Side { Right, Left, Below, Above };
constexpr Side kSides[] = {Side::Right, Side::Left, Side::Below, Side::Above};

bool across(Side side) { return side == Side::Right || side == Side::Left; }

// The free length between `r` and the edge of `area` on one side.
int roomBeside(const QRect& area, const QRect& r, Side side) {
    switch (side) {
        case Side::Right:
            return area.right() - r.right();
        case Side::Left:
            return r.left() - area.left();
        case Side::Below:
            return area.bottom() - r.bottom();
        case Side::Above:
            return r.top() - area.top();
    }
    return 0;
}

// A window of `outer` size just beside `r`, level with the top (right, left)
// or the left edge (below, above) of `form`, then moved into `area`.
QRect beside(const QRect& area, const QRect& r, const QRect& form, QSize outer, Side side) {
    QRect w(QPoint(), outer.boundedTo(area.size()));
    switch (side) {
        case Side::Right:
            w.moveTopLeft({r.right() + 1, form.top()});
            break;
        case Side::Left:
            w.moveTopRight({r.left() - 1, form.top()});
            break;
        case Side::Below:
            w.moveTopLeft({form.left(), r.bottom() + 1});
            break;
        case Side::Above:
            w.moveBottomLeft({form.left(), r.top() - 1});
            break;
    }
    w.moveLeft(qBound(area.left(), w.left(), area.right() + 1 - w.width()));
    w.moveTop(qBound(area.top(), w.top(), area.bottom() + 1 - w.height()));
    return w;
}

// The window's frame: beside the form where it fits whole; else beside the
// part kept clear, over the rest of the form; where no side holds it, on the
// side with the largest share of it, made as small as that side (at most by
// half), and moved into the area.
QRect placement(const QRect& area, const QRect& form, const QRect& keepClear, QSize outer) {
    const auto extent = [&](Side s) { return across(s) ? outer.width() : outer.height(); };
    for (Side s : kSides)
        if (roomBeside(area, form, s) >= extent(s)) return beside(area, form, form, outer, s);
    const QRect clear = keepClear.isEmpty() ? form : keepClear;
    for (Side s : kSides)
        if (roomBeside(area, clear, s) >= extent(s)) return beside(area, clear, form, outer, s);
    Side best = Side::Right;
    for (Side s : kSides)
        if (double(roomBeside(area, clear, s)) / extent(s) >
            double(roomBeside(area, clear, best)) / extent(best))
            best = s;
    const int length = qMax(roomBeside(area, clear, best), extent(best) / 2);
    QSize smaller = outer;
    if (across(best))
        smaller.setWidth(length);
    else
        smaller.setHeight(length);
    return beside(area, clear, form, smaller, best);
}

}  // namespace

WorkedText WorkedText::notice(const QString& line) {
    WorkedText t;
    t.worked.line(line.toStdString());
    t.isNotice = true;
    return t;
}

WorkedWindow::WorkedWindow(QWidget* owner, const QString& name) : QWidget(owner, Qt::Window) {
    setObjectName(name);
    setWindowTitle(workedTitle());

    // The figures, their caption and the derivation scroll as one page.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("Scroll"));
    scroll_->setWidgetResizable(true);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setBackgroundRole(QPalette::Base);
    auto* page = new QWidget(scroll_);
    page->setObjectName(QStringLiteral("Page"));
    page->setBackgroundRole(QPalette::Base);
    figures_ = new FigureRow(page);
    caption_ = new QLabel(page);
    caption_->setObjectName(QStringLiteral("Caption"));
    caption_->setTextFormat(Qt::PlainText);  // it may quote typed text
    caption_->setWordWrap(true);
    caption_->setContentsMargins(12, 4, 12, 0);
    view_ = new WorkedView(page);
    view_->setAccessibleName(workedTitle());
    view_->installEventFilter(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(figures_);
    column->addWidget(caption_);
    column->addWidget(view_, 1);
    scroll_->setWidget(page);

    const auto button = [this](const char* name, const char* words, QKeySequence key, void (WorkedWindow::*act)()) {
        auto* b = new QPushButton(phrase(phrases::kContext, words), this);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, act);
        if (!key.isEmpty()) connect(new QShortcut(key, this), &QShortcut::activated, this, act);
        return b;
    };
    printButton_ = button("PrintButton", phrases::kPrint, QKeySequence::Print, &WorkedWindow::print);
    saveButton_ = button("SaveButton", phrases::kSavePdf, QKeySequence::Save, &WorkedWindow::savePdf);
    // With the focus on a button; the view handles its own Ctrl+C.
    copyButton_ = button("CopyButton", phrases::kCopy, QKeySequence::Copy, &WorkedWindow::copy);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printButton_);
    buttons->addWidget(saveButton_);
    buttons->addStretch();
    buttons->addWidget(copyButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll_, 1);
    layout->addLayout(buttons);
    setTabOrder(view_, printButton_);
    setTabOrder(printButton_, saveButton_);
    setTabOrder(saveButton_, copyButton_);
    resize(720, 640);
}

void WorkedWindow::setText(const WorkedText& text) {
    current_ = text;
    figures_->setFigures(text.figures);  // anew: a solve may have another current
    caption_->setText(text.caption);
    caption_->setVisible(!text.caption.isEmpty());
    view_->setWorked(text.worked);
    printButton_->setEnabled(!text.isNotice);
    saveButton_->setEnabled(!text.isNotice);
}

QString WorkedWindow::plainText() const { return view_->plainText(); }

void WorkedWindow::copy() {
    auto* mime = new QMimeData;
    mime->setText(QString::fromStdString(current_.worked.plain()));
    if (!current_.isNotice) {
        mime->setData(QStringLiteral("text/x-tex"), QByteArray::fromStdString(current_.worked.latex()));
        mime->setData(QStringLiteral("application/mathml+xml"), QByteArray::fromStdString(current_.worked.mathml()));
        mime->setHtml(QString::fromStdString(current_.worked.htmlMathml()));
    }
    QGuiApplication::clipboard()->setMimeData(mime);
}

QString WorkedWindow::suggestedFile() const {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file = objectName() + QStringLiteral(".pdf");
    return folder.isEmpty() ? file : QDir(folder).filePath(file);
}

void WorkedWindow::print() {
    if (current_.isNotice) return;
    printDocument({QCoreApplication::applicationName() + u' ' + objectName(), std::nullopt,
                   [text = current_](QPainter& painter, QPagedPaintDevice& device) {
                       paintPages(painter, device, text);
                   },
                   {}});
}

void WorkedWindow::savePdf() {
    if (current_.isNotice) return;
    const QString file = QFileDialog::getSaveFileName(this, phrase(phrases::kContext, phrases::kWorkedSaveCaption),
                                                      suggestedFile(), phrase(phrases::kContext, phrases::kWorkedPdfFilter));
    // Back here, so the keyboard goes on where it was.
    raise();
    activateWindow();
    if (file.isEmpty()) return;
    QString why;
    const bool written = saveFile(
        file,
        [&](QIODevice& out, QString*) {
            QPdfWriter writer(&out);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            writer.setResolution(1200);
            writer.setTitle(windowTitle());
            writer.setCreator(QCoreApplication::applicationName());
            QPainter painter;
            if (!painter.begin(&writer)) return false;
            paintPages(painter, writer, current_);
            return painter.end();
        },
        &why);
    if (!written) showError(phrase(phrases::kContext, phrases::kWorkedNotSaved).arg(QDir::toNativeSeparators(file), why));
}

// The window's look on paper: at the size a 96-dpi screen shows it, in
// units of a tenth of a pixel so that no advance rounds; the figures,
// scaled down only where they are wider than the page, then the lines,
// none of them split by a page's end.
void WorkedWindow::paintPages(QPainter& painter, QPagedPaintDevice& device, const WorkedText& text) {
    constexpr double kUnits = 10;  // per pixel at 96 dpi
    const QRectF paper = device.pageLayout().paintRect(QPageLayout::Inch);
    const QSizeF area(paper.width() * 96 * kUnits, paper.height() * 96 * kUnits);
    painter.save();
    painter.scale(device.logicalDpiX() / (96.0 * kUnits), device.logicalDpiY() / (96.0 * kUnits));
    double y = 0;
    // The figures side by side, as the window shows them.
    constexpr double kGap = 24;
    double rowWidth = 0, rowHeight = 0;
    for (const WorkedFigure& f : text.figures) {
        const QRectF e = extentOf(f);
        rowWidth += e.width() + (rowWidth > 0 ? kGap : 0);
        rowHeight = std::max(rowHeight, e.height());
    }
    if (!text.figures.empty()) {
        const double fit = std::min(1.0, area.width() / (rowWidth * kUnits));
        painter.save();
        painter.scale(fit * kUnits, fit * kUnits);
        double x = 0;
        for (const WorkedFigure& f : text.figures) {
            const QRectF e = extentOf(f);
            painter.save();
            painter.translate(x - e.left(), -e.top());
            Drawing(f.resource).render(painter, QRectF(QPointF(), QSizeF(f.size)));
            paintMarks(painter, f);
            painter.restore();
            x += e.width() + kGap;
        }
        painter.restore();
        y += (rowHeight * fit + 8) * kUnits;
    }
    QFont body = makeFont({QStringLiteral("Times New Roman"), 18});
    body.setPixelSize(int(18 * kUnits));
    body.setHintingPreference(QFont::PreferNoHinting);
    if (!text.caption.isEmpty()) {
        QFont small = makeFont({QStringLiteral("MS Sans Serif"), 14});
        small.setPixelSize(int(14 * kUnits));
        small.setHintingPreference(QFont::PreferNoHinting);
        painter.setFont(small);
        painter.setPen(Qt::black);
        const QRectF box(0, y, area.width(), area.height() - y);
        const QRectF used = painter.boundingRect(box, Qt::TextWordWrap, text.caption);
        painter.drawText(box, Qt::TextWordWrap, text.caption);
        y += used.height() + 12 * kUnits;
    }
    const TypesetWorked set(text.worked, body, area.width(), TypesetWorked::Equations::Aligned);
    const auto& lines = set.lines();
    size_t first = 0;
    while (first < lines.size()) {
        // As many lines as the rest of the page holds, at least one.
        size_t last = first + 1;
        while (last < lines.size() && lines[last].bottom - lines[first].top <= area.height() - y) ++last;
        set.drawLines(painter, QPointF(0, y), first, last);
        first = last;
        if (first < lines.size()) {
            device.newPage();
            y = 0;
        }
    }
    painter.restore();
}

// Ctrl+C in the view: selected lines copy as plain text, otherwise the
// whole solution. Escape closes the window.
bool WorkedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy) && !view_->selection()) {
        copy();
        return true;
    }
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        close();
        return true;
    }
    return false;
}

WorkedLink::WorkedLink(QWidget* form, const QString& windowName, const QList<QWidget*>& menuOn,
                       const QList<QWidget*>& tooltipOn, const QString& nothingYet)
    : QObject(form), form_(form), windowName_(windowName), nothingYet_(nothingYet) {
    for (QWidget* w : menuOn) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this, [this, w](QPoint pos) { showMenu(w, pos); });
    }
    for (QWidget* w : tooltipOn)
        w->setToolTip(phrase(phrases::kContext, phrases::kWorkedHint));
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), form), &QShortcut::activated, this,
            &WorkedLink::open);
}

void WorkedLink::showMenu(QWidget* on, QPoint pos) {
    auto* menu = new QMenu(on);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(workedTitle(), this, &WorkedLink::open);
    menu->popup(on->mapToGlobal(pos));
}

WorkedText WorkedLink::text() const { return compose_ ? compose_() : WorkedText::notice(nothingYet_); }

void WorkedLink::open() {
    if (!window_) window_ = new WorkedWindow(form_, windowName_);
    window_->setText(text());
    if (!window_->isVisible() && (!placedAt_ || window_->pos() == *placedAt_)) place();
    window_->show();
    window_->raise();
    window_->activateWindow();
    window_->view()->setFocus();
}

void WorkedLink::place() {
    QScreen* screen = form_->screen();
    if (!screen) return;
    // A window's frame is known once it is on the screen; until then the
    // form's own is the best guess.
    const auto frameOf = [](QWidget* w) {
        return w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins();
    };
    QMargins frame = frameOf(window_);
    if (frame.isNull()) frame = frameOf(form_);
    // The controls kept clear, as far as the form shows them.
    const QRect client(form_->mapToGlobal(QPoint()), form_->size());
    QRect clear;
    for (QWidget* w : keepClear_) clear |= QRect(w->mapToGlobal(QPoint()), w->size()) & client;
    const QRect outer =
        placement(screen->availableGeometry(), form_->frameGeometry(), clear, window_->size().grownBy(frame));
    window_->resize(outer.size().shrunkBy(frame));
    window_->move(outer.topLeft());  // a window's pos() is its frame's
    placedAt_ = outer.topLeft();
}

void WorkedLink::follow(Compose compose) {
    compose_ = std::move(compose);
    if (window_ && window_->isVisible()) window_->setText(text());
}

}  // namespace ui
