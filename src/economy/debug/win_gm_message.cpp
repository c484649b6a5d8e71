/*
 * Copies the mediator's pairs into a list at each showing and renders from that copy, so row
 * indexes hold even if the map changes meanwhile.
 */
#include "economy/debug/win_gm_message.h"

#include "ui/bindings/fui_GMMessageItem.h"
#include "ui/window.h"

namespace tessaly {

void WinGMMessage::OnInitialize() {
    view->messageList->SetItemRenderer({this, &WinGMMessage::RenderRow});
    view->btn_close->OnClick().Add({this, &WinGMMessage::Close});
}

void WinGMMessage::OnShow() {
    Window::OnShow();
    dataList.clear();
    // The map is ordered, so the rows come sorted by key.
    for (const auto& [key, value] : GMMediator::Instance().messageDict) dataList.push_back({key, value});
    view->messageList->SetItemCount(static_cast<int>(dataList.size()));
}

void WinGMMessage::RenderRow(int index, toolkit::Component& item) {
    if (auto* row = dynamic_cast<fui_GMMessageItem*>(&item)) {
        row->t_key->SetText(dataList.at(index).key);
        row->t_value->SetText(dataList.at(index).value);
    }
}

}  // namespace tessaly
