/*
 * Brings up the game's services for a test and plays the server for them. SetUp() points the
 * client at the loopback server and installs a scripted host; after that a test sets replies by
 * path, and Serve() looks them up when a request arrives. The reply table is guarded by a mutex
 * because the server may read it while the test is writing. Scrambled replies, the login and the
 * unscrambling in Sent() all use the one login key. Time moves only when a test runs frames,
 * through Wait() or Settle().
 */
#include "game/services_fixture.h"

#include <fmt/core.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <utility>

#include "framework/core/app.h"
#include "framework/net/net_manager.h"
#include "game/net/http_net_manager.h"
#include "game/net/http_net_setting.h"
#include "game/net/net.h"
#include "game/notice/notice_mgr.h"
#include "game/notice/win_notice.h"
#include "game/notice/win_tip.h"
#include "platform/http/client.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/stage.h"
#include "protocol/edcode_string.h"
#include "protocol/message_type.h"
#include "protocol/player_replies.h"
#include "protocol/rsa_crypto.h"
#include "sdk/scripted_host.h"
#include "sdk/sdk.h"
#include "sdk/tavo.h"
#include "support/framework_fixture.h"
#include "ui/bindings/A_Common.h"
#include "ui/fgui_manager.h"
#include "ui/ui_manager.h"

namespace tessaly {

void ServicesFixture::SetUp() {
    Boot();
    // The client puts a path directly behind this address, so the slash has to be part of it.
    HttpNetSetting::Instance().ServerUrl = server.Url() + "/";
    HttpNetSetting::Instance().SetSecretKey(kLoginKey);
    App::CreateSystem<HttpNetManager>();
    GameMgr::Instance().Sync();
    host = &ScriptedHost::Install<AdHost>();
    Tavo::Init({});
    NoticeMgr::Instance().PreInit();
    // Runs frames so that the notice window can open, since Toasts() uses it without asking
    // whether it is there.
    Wait(1.1);
}

void ServicesFixture::RegisterSystems() {
    FrameworkFixture::RegisterSystems();
    App::CreateSystem<FGUIManager>();
}

void ServicesFixture::UseClient(std::unique_ptr<HttpNetManager> client) {
    // The client is registered under its interface, INetManager, so the present one is taken out
    // by that name before the new one moves in.
    App::UnregisterSystem<INetManager>();
    App::RegisterSystem(std::move(client));
}

void ServicesFixture::Answer(const std::string& path, std::string_view json) {
    AnswerRaw(path, {.body = EDcodeString::EncodeString(json, kLoginKey)});
}

void ServicesFixture::AnswerRaw(const std::string& path, LoopbackServer::Reply reply) {
    const std::lock_guard lock(mutex);
    // Requests arrive with a leading slash, so "page" is kept as "/page". A later answer for the
    // same path replaces the earlier one.
    replies["/" + path] = std::move(reply);
}

LoopbackServer::Reply ServicesFixture::Serve(const LoopbackServer::Request& request) {
    const std::lock_guard lock(mutex);
    if (const auto reply = replies.find(request.path); reply != replies.end()) return reply->second;
    return {.body = EDcodeString::EncodeString(R"({"error":0})", kLoginKey)};
}

void ServicesFixture::LogIn(std::string_view members) {
    const std::string sk = RSACrypto::RSAEncrypt(kLoginKey, RSACrypto::GenerateRSAKey().XmlString);
    // A login always names the player's level; `members` may name another.
    AnswerRaw(MessageType::UserLogin, {.body = fmt::format(R"({{"sk":"{}","tolvarLevel":1,{}}})", sk, members)});
    Net::Manager().SendObjectReceiveAsync<UserLoginNetReceiveData>(MessageType::UserLogin, nullptr, {}, false);
    Settle();
}

ServicesFixture::Texts ServicesFixture::Sent(const std::string& path) {
    http::WaitUntilIdle();
    Texts bodies;
    for (const auto& request : server.Requests()) {
        if (request.path != "/" + path) continue;
        // Works only for requests sent in the scrambled form; one sent as plain pairs has no parm.
        std::string body = EDcodeString::DecodeString(request.query.at("parm"), kLoginKey);
        // The client appends the request's id as it does the four keys.
        body = std::regex_replace(body, std::regex(R"re("requestId":"[0-9a-f]{32}",)re"), "");
        // Everything from openId on was added by the client. From {"type":3,"openId":... this
        // leaves {"type":3, and after the comma is dropped and the brace put back, {"type":3}. An
        // empty body comes out as {}.
        body.erase(body.find(R"("openId")"));
        if (body.ends_with(',')) body.pop_back();
        bodies.push_back(body + "}");
    }
    return bodies;
}

void ServicesFixture::Configure(const std::string& json) {
    Sdk::Instance().config.setConfigString(json);
}

void ServicesFixture::Wait(double seconds) {
    // The condition is never true, so the full number of frames runs: 0.1 s gives 6. Rounding
    // keeps a product just under a whole number from losing a frame.
    static_cast<void>(StepUntil([] { return false; }, static_cast<int>(std::lround(seconds * 60))));
}

void ServicesFixture::Tap(const toolkit::Element& element) {
    // Goes through the stage at the element's centre, so whatever covers that point gets the tap,
    // as it would from a finger.
    toolkit::Stage::Current().Tap(element.GlobalBounds().Center());
}

std::string ServicesFixture::TipText() {
    return Ui().IsOpen<WinTip>() ? Ui().GetUI<WinTip>()->GetView()->tmp->t_value->Text() : "";
}

ServicesFixture::Texts ServicesFixture::Toasts() {
    Texts texts;
    for (const toolkit::Element* child : Ui().GetUI<WinNotice>()->GetView()->ChildrenAsDrawn()) {
        const auto* line = dynamic_cast<const fui_Tips*>(child);
        // Finished lines stay in the window hidden, so being a child is not enough to count as a
        // toast.
        if (line && line->IsShown()) texts.push_back(line->txtNotice->PlainText());
    }
    return texts;
}

}  // namespace tessaly
