#pragma once

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Text.h"
#include "game/services/sdk/P_PelqoSDKManager.h"
#include "play/PlayTest.h"
#include "playtest/Controls.h"
#include "publisher/StandIn.h"

namespace torvane {

/// The whole game, with a close eye on what passes between it and the publisher.
class ServicesTest : public PlayTest {
public:
    using Texts = std::vector<std::string>;

    static P_PelqoSDKManager& Manager() { return P_PelqoSDKManager::GetInstance(); }

    /// Before the launch.
    void WriteDataFile(const std::string& name, std::string_view text) {
        ASSERT_FALSE(Files::Write(m_DataFolder.Path() / name, text));
    }
    std::string ReadDataFile(const std::string& name) const {
        return Files::Read(m_DataFolder.Path() / name).value_or("");
    }

    /// Runs until the title's start button is there, with the SDK started.
    void ReachTitle() {
        RunUntil([] { return Controls::CanPress("Agreement/Toggle"); });
    }

    void Script(std::string_view method, std::string_view json) {
        Game().Publisher().SetAnswers(method, ParseJson(json).value());
    }

    /// A message that nobody asked for.
    void Send(const std::string& node, const std::string& text) {
        NativeBridge::SendMessage(node, "PelqoGxSDKCallBackResult", text);
        Game().RunFrames(3);
    }

    /// The arguments, as JSON, of each call of that method since calls were last taken.
    Texts TakeCalls(std::string_view method) {
        Texts arguments;
        for (const NativeCall& call : Game().TakeNativeCalls()) {
            if (call.method == method) arguments.push_back(ToJson(call.arguments));
        }
        return arguments;
    }

    std::string TakeLogText() {
        std::string text;
        for (const LogLine& line : Game().TakeLog()) text += line.text + '\n';
        return text;
    }

    /// All that is written on the node with such a path, or nothing if it is not shown.
    static std::string WordsOn(std::string_view path) { return WordsBelow(Scenes::FindNode(path)); }
    static std::string WordsBelow(Ref<Node> node) {
        std::string words;
        if (!node) return words;
        for (const Ref<Text>& text : node->GetComponentsInChildren<Text>()) words += text->GetText() + '|';
        return words;
    }

    /// Whether any of it is written in Chinese characters or punctuation.
    static bool HasChinese(std::string_view text) {
        return std::ranges::any_of(DecodeUtf8(text), [](char32_t letter) {
            return (letter >= U'\u3000' && letter <= U'\u9FFF') || (letter >= U'\uFF00' && letter <= U'\uFFEF');
        });
    }

    /// Waits for it to settle first.
    void Press(std::string_view path) {
        Game().RunSeconds(0.5f);
        Game().Click(path);
        Game().RunFrames(3);
    }
};

}  // namespace torvane
