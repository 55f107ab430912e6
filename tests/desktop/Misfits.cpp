#include "desktop/Misfits.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QStyleOptionButton>

#include "desktop/DesktopView.h"
#include "desktop/FormView.h"
#include "desktop/LabelWidget.h"
#include "desktop/SurfaceWidget.h"
#include "desktop/ViewText.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Line.h"
#include "platform/forms/OptionButton.h"

namespace desktop_test {

namespace {

// The caption as drawn: "&&" shows one "&", a lone "&" marks the access key and takes no room.
QString Shown(const std::string& caption) {
    QString text = desktop::DisplayText(caption);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// Whether `text` wrapped at `area`'s width fits inside it, as the label and button widgets draw it.
bool FitsWrapped(const QFont& font, const QRect& area, const QString& text) {
    if (text.trimmed().isEmpty()) return true;
    const QRect needed =
        QFontMetrics(font).boundingRect(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return needed.width() <= area.width() && needed.height() <= area.height();
}

}  // namespace

std::vector<std::string> Misfits(desktop::DesktopView& view, forms::Form& form) {
    std::vector<std::string> faults;
    desktop::FormView* formView = view.ViewOf(form);
    if (!formView) return {form.Name() + " has no view"};
    // The form's drawing surface is its client area (a hidden form's inner area is not laid out).
    // A form never shown has no widgets until asked for them.
    view.FrameOf(form);
    QWidget* client = formView->Surface();
    const QRect clientRect = client->rect();
    const double pixelsPerTwip = view.Context().Metrics().ToPixels(1500) / 1500.0;
    for (forms::Control* control : form.Controls()) {
        QWidget* widget = view.WidgetOf(*control);
        if (!widget || widget == client || !widget->isVisibleTo(client)) continue;
        const std::string name = form.Name() + "." + widget->objectName().toStdString();
        const QRect inClient(widget->mapTo(client, QPoint(0, 0)), widget->size());
        if (!clientRect.intersects(inClient)) continue;
        auto* label = dynamic_cast<desktop::LabelWidget*>(widget);
        if (auto* line = dynamic_cast<forms::Line*>(control)) {
            // Its ends, not the room its pen takes around them.
            const QPointF a = QPointF(line->X1.Twips(), line->Y1.Twips()) * pixelsPerTwip;
            const QPointF b = QPointF(line->X2.Twips(), line->Y2.Twips()) * pixelsPerTwip;
            const QRectF area = QRectF(clientRect).adjusted(0, 0, 1, 1);
            if (!area.contains(a) || !area.contains(b)) faults.push_back(name + " is cut by the edge");
            continue;
        }
        if (label) {
            // A label may be wider than the window (a banner across it): its text must be inside.
            const QString text = Shown(label->Text().toStdString());
            const QRect drawn = QFontMetrics(label->DrawFont())
                                    .boundingRect(label->TextArea(), Qt::AlignTop | Qt::TextWordWrap, text)
                                    .translated(inClient.topLeft());
            if (!text.trimmed().isEmpty() && !clientRect.contains(drawn))
                faults.push_back(name + " has its text cut by the edge");
            if (!FitsWrapped(label->DrawFont(), label->TextArea(), text))
                faults.push_back(name + " cuts its text \"" + text.toStdString() + "\" " +
                                 std::to_string(label->width()) + "x" + std::to_string(label->height()));
            continue;
        }
        if (!clientRect.contains(inClient)) {
            faults.push_back(name + " is cut by the edge");
            continue;
        }
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (!button) continue;
        const forms::Kind kind = control->GetKind();
        const QString text = Shown(
            kind == forms::Kind::CommandButton ? static_cast<forms::CommandButton*>(control)->Caption.get()
            : kind == forms::Kind::CheckBox    ? static_cast<forms::CheckBox*>(control)->Caption.get()
                                               : static_cast<forms::OptionButton*>(control)->Caption.get());
        QStyleOptionButton option;
        option.initFrom(button);
        const auto element = kind == forms::Kind::CommandButton ? QStyle::SE_PushButtonContents
                             : kind == forms::Kind::CheckBox    ? QStyle::SE_CheckBoxContents
                                                                : QStyle::SE_RadioButtonContents;
        if (!FitsWrapped(widget->font(), button->style()->subElementRect(element, &option, button), text))
            faults.push_back(name + " cuts its text \"" + text.toStdString() + "\"");
    }
    return faults;
}

}  // namespace desktop_test
