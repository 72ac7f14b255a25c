#pragma once
// What a document save gives back: the saved document (its number, token, figures), or why
// nothing was written. A document without lines is neither: nothing to save, nothing refused.
//
//   const frame::SaveOutcome<SavedPurchase> r = purchasing::savePurchase(card, frame::SaveContext::fromSession(), conn);
//   if (const frame::Refusal *refused = r.refusal()) return show(*refused);
//   if (const SavedPurchase *saved = r.saved()) Text4->setText(QString::number(saved->card));
//
// A failed statement is not an outcome: it throws db::Error, with nothing of the save kept.
#include <utility>
#include <variant>

#include "frame/core/refusal.h"

namespace frame {

template <typename T>
class SaveOutcome {
public:
    SaveOutcome() = default;  // nothing to save
    SaveOutcome(T saved) : m_value(std::in_place_index<1>, std::move(saved)) {}
    SaveOutcome(Refusal refusal) : m_value(std::in_place_index<2>, std::move(refusal)) {}

    // The saved document; null when nothing was written.
    const T *saved() const { return std::get_if<1>(&m_value); }
    // Why nothing was written; null when saved or when there was nothing to save.
    const Refusal *refusal() const { return std::get_if<2>(&m_value); }
    bool isSaved() const { return m_value.index() == 1; }
    bool isRefused() const { return m_value.index() == 2; }
    bool isEmpty() const { return m_value.index() == 0; }

private:
    std::variant<std::monostate, T, Refusal> m_value;
};

}  // namespace frame
