#pragma once

#include <string_view>
#include <vector>

#include "shell/panels/base_ui_panel.h"
#include "ui_meta/tasks/task_data.h"

namespace engine {
class Image;
class Sprite;
class Template;
class Text;
}  // namespace engine

namespace Ambervale {
class SliderControl;
}

namespace Korvane::Vardelle {

class LoopScrollView;
class StarFlow;
class UIBarLife;
class UITask;

/// The pages of the home page's strip, from left to right.
enum class HomeTab { Lives, Shop, Home, Team, Task };

/// The home page: a strip of five pages between a top bar and a row of tabs.
class GameMainPage final : public BaseUIPanel {
public:
    /// Brings a tab into view, and puts away the pre-level panel and the chapter pages that lie over it. For
    /// the map scene only, from its scene-loaded callback on.
    static void JumpTo(HomeTab tab);

    UIType GetUIType() const override { return UIType::GameMainPage; }

    void Refresh();
    void SliderSrollTo(HomeTab tab);
    /// Shows a few words for a moment.
    void ShowTipWord(std::string_view content);
    /// Shows that episode's background and fish. An index beyond either end wraps round.
    void ChangeSceneBGAndFish(int indexOffset);

    /// The level button: offers the daily reward if it is due, and else the newest level.
    void OnEnterLevel();
    /// Celebrates the win of the newest level and opens the next.
    void ShowGetStarAnim();

    // A coin or a life that the caller has already given flies from a world position to the top bar, whose
    // counter takes it in as it lands. If the page goes first, the counter shows it at once.
    void CollectCoin(Vec3 coinFlyStartPos);
    void CollectLife(Vec3 lifeFlyStartPos);

    Ref<SceneObject> coinFlyEndPos, lifeFlyEndPos;
    Ref<UIBarLife> uiBarLife;
    Ref<StarFlow> starFlow;
    /// By episode.
    std::vector<const Sprite*> BGsInMainMenu;
    std::vector<const Template*> SceneFishObjects;
    Ref<SceneObject> SceneFishRoot;
    /// The ribbons that greet the player in the first episode.
    Ref<SceneObject> fxCaidai;
    /// Stands in for the list of received lives while that is empty.
    Ref<SceneObject> textNoLives;
    /// The tasks that the badge of the task tab counts, once they are completed.
    std::vector<TaskData> tasklist;

private:
    void FindComponents() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override { LandFlights(); }

    void SetUpDeveloperControls();
    void RefreshLives();
    void RefreshTeam();
    void RefreshTasks();
    void RefreshAskButton();
    void ShowBadge(std::string_view tabName, std::ptrdiff_t count);
    void GreetWithFish();
    /// Once the player has reached the last level of an episode.
    void DecodeNextEpisodeAhead();
    /// Has the pages of that episode's place, fish and announcement decoded in the background, so that
    /// they show without a pause. They are held until they are first drawn, and no longer; an episode
    /// beyond either end is nothing.
    void DecodeEpisodeAhead(int episode) const;

    void OnHomeButtonChange(Ref<Button> button, int index);
    void OnAddCoin();
    void OnSetting();
    void OnToBigLevelPage();
    void OnPlayerInfo();
    void OnAskLives();
    void OnWatchVideo();
    void TestEnterLevel();

    Routine FlyCoin(Vec3 start);
    Routine FlyLife(Ref<SceneObject> life);
    void LandCoin(Ref<SceneObject> coin);
    void LandLife(Ref<SceneObject> life);
    void LandFlights();
    /// The counters of the top bar, less what is still on its way to them.
    void ShowCounts();

    Ref<Ambervale::SliderControl> sliderControl;
    Ref<Button> btnEnterLevel, btnAskLives, btnWatchVideo;
    Ref<Text> textCoin, textStar, textUsername, textTipWord, textAskLivesTimer;
    Ref<Image> rawImage;
    Ref<LoopScrollView> livesLoopScrollView, teamLoopScrollView;
    Ref<UITask> taskUI;

    Ref<SceneObject> currentFishObject;
    int currentBGIndex = -1;
    int episodeDecodedAhead = -1;
    HomeTab currentPageIndex = HomeTab::Home;
    std::vector<Ref<SceneObject>> flyingCoins, flyingLives;
    /// Given but not yet landed; a coin counts from the moment that it is given, a frame before it flies.
    int coinsArriving = 0;
};

}  // namespace Korvane::Vardelle
