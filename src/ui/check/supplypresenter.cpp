// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/supplypresenter.h"

#include <QCoreApplication>
#include <QTimer>
#include <utility>

#include "check/checkwindowview.h"
#include "check/supplypage.h"
#include "text/entrytexts.h"
#include "text/messages.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

SupplyPresenter::SupplyPresenter(Window window, QObject* parent)
    : QObject(parent), window_(std::move(window))
{
}

SupplyPageView* SupplyPresenter::tab() const { return view_ ? view_->supplyPage() : nullptr; }

void SupplyPresenter::setUp(CheckWindowView* view,
                            std::function<void(const SupplyPageTexts&)> changed,
                            std::function<void()> suggest)
{
    view_ = view;
    characteristicTimer_ = new QTimer(this);
    characteristicTimer_->setSingleShot(true);
    characteristicTimer_->setInterval(0);
    connect(characteristicTimer_, &QTimer::timeout, this, &SupplyPresenter::presentCharacteristic);
    if (SupplyPageView* supply = tab()) {
        SupplyPageHandlers handlers;
        handlers.changed = std::move(changed);
        handlers.suggest = std::move(suggest);
        handlers.shown = [this](bool shown) {
            if (shown)
                characteristicTimer_->start();
        };
        supply->setUp(RegulatorNames(), AdjustableRegulatorNames(), text::TypedRegulatorCaption(),
                      std::move(handlers));
        showMountings();
        supply->setTexts(ToSupplyPageTexts(texts_));
    }
}

void SupplyPresenter::showMountings()
{
    SupplyPageView* supply = tab();
    if (!supply)
        return;
    QStringList labels, keys;
    for (const MountingInfo& m : kMountings) {
        labels << MountingChoice(m.mounting, DecimalSeparator());
        keys << QString::fromLatin1(m.key);
    }
    supply->setMountings(labels, keys);
}

void SupplyPresenter::setTexts(const RegulatorTexts& texts)
{
    texts_ = texts;
    // A part of the table shows its own figures, whatever a file held for them.
    if (const RegulatorPart* part = FindRegulator(texts.regulator))
        PutRegulator(texts_, *part, DecimalSeparator());
    PutMounting(texts_, DecimalSeparator());
    if (SupplyPageView* supply = tab())
        supply->setTexts(ToSupplyPageTexts(texts_));
}

void SupplyPresenter::pageChanged(const SupplyPageTexts& page)
{
    RegulatorTexts texts = FromSupplyPageTexts(page);
    const bool picked = texts.regulator != texts_.regulator;
    const RegulatorPart* part = picked ? FindRegulator(texts.regulator) : nullptr;
    if (part)
        PutRegulator(texts, *part, DecimalSeparator());
    // A mounting of the list shows its figure; the typed one keeps what was typed.
    const bool mounted = PutMounting(texts, DecimalSeparator());
    texts_ = std::move(texts);
    if (SupplyPageView* supply = tab(); (part || mounted) && supply)
        supply->setTexts(ToSupplyPageTexts(texts_));
}

void SupplyPresenter::present(const SupplyInput& input)
{
    page_ = PresentSupply(input.status, input.reading, input.built ? &*input.built : nullptr,
                          DecimalSeparator());
    SupplyPageView* page = tab();
    if (!page)
        return;
    page->present(page_);
    // The plot follows at the next turn of the event loop, and only while it is in view: a
    // keystroke costs no more for it, and a burst of them computes it once.
    if (page->isInView() && characteristicTimer_)
        characteristicTimer_->start();
}

void SupplyPresenter::presentCharacteristic()
{
    SupplyPageView* page = tab();
    if (!page || !window_.shown() || !page->isInView())
        return;
    if (characteristicTimer_)
        characteristicTimer_->stop();
    if (const std::optional<SupplyCharacteristic> shown = characteristicFor()) {
        page->presentCharacteristic(&*shown);
        return;
    }
    SupplyCharacteristic none;
    if (window_.builtAny())
        none.line = QCoreApplication::translate(
            "SupplyPresenter", "Навантажувальна характеристика: не вибрано стабілізатор.");
    page->presentCharacteristic(&none);
}

std::optional<SupplyCharacteristic> SupplyPresenter::characteristicFor()
{
    const std::optional<AsBuiltDesign> built = window_.shownAsBuilt();
    if (!built || !built->supply.regulator)
        return std::nullopt;
    const std::optional<CheckDesign> design = window_.checkedDesign();
    if (!design)
        return std::nullopt;
    ++characteristics_;
    const char sep = DecimalSeparator();
    const LoadCharacteristic lc =
        ComputeLoadCharacteristic(built->circuit, *design, built->parts, built->supply, sep);
    return CharacteristicOf(lc, built->I0, sep, built->supply.mains);
}

}  // namespace zelmarith
