#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "protocol/level_replies.h"

namespace tessaly {

struct GameOverChainData {
    // The settlement reply. The links use up its lists as they show them.
    std::shared_ptr<PassLevelNetReceiveData> Data;
    // The level to be played next.
    int Level = 0;
};

// One stage of what follows a won level.
class IGameOverChain {
public:
    virtual ~IGameOverChain() = default;

    // Runs the following link, if there is one, with the same context.
    virtual void Next() = 0;
    virtual void Execute(GameOverChainData chainData) = 0;
};

// A link that shows one of the reply's lists of windows through the pop-up queue, each after the one before has closed.
class AbstractGameOverChain : public IGameOverChain {
public:
    void Next() final;
    void Execute(GameOverChainData chainData) override { context = std::move(chainData); }

protected:
    using WindowList = std::vector<EWinType> PassLevelNetReceiveData::*;

    AbstractGameOverChain(WindowList shown, std::unique_ptr<IGameOverChain> following)
        : list(shown), nextChain(std::move(following)) {}

    [[nodiscard]] bool HasWindows() const { return context.Data && !((*context.Data).*list).empty(); }
    void QueueWindows();
    // Every window of the list has been shown and closed.
    virtual void OnWindowsDone() = 0;

    GameOverChainData context;

private:
    void ShowNextWindow();
    // A type without a window, or without its parameters, is logged and opens nothing.
    void showWinByType(EWinType winType) const;

    WindowList list;
    std::unique_ptr<IGameOverChain> nextChain;
};

// Shows `gameWinList` over the won board, then unlocks the level screen.
class GameOverInChain final : public AbstractGameOverChain {
public:
    GameOverInChain();
    void Execute(GameOverChainData chainData) override;

private:
    void OnWindowsDone() override;
};

// Shows `overWinList` after a short pause, then asks for the next level.
class GameOverOutChain final : public AbstractGameOverChain {
public:
    GameOverOutChain();
    void Execute(GameOverChainData chainData) override;

private:
    void OnWindowsDone() override;
};

}  // namespace tessaly
