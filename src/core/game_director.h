/// The hub of the running game. It lives through every scene and holds the catalogue and the player, the
/// puzzle of the moment, the flags that screens leave for each other, and the server's date with its tick.
#pragma once

#include <optional>
#include <string>

#include "core/date_time.h"
#include "core/manager_slots.h"
#include "core/model/fwd.h"
#include "core/model/puzzle_type.h"
#include "core/scene_survivor.h"

namespace quillory {

class SoundFxManager;

struct GameSettings {
    bool sfxEnabled = false;
    bool musicEnabled = false;
    float sfxVolume = 1;
    float musicVolume = 1;
};

class GameDirector : public SceneSurvivor<GameDirector> {
public:
    /// "Android" from the director's start.
    static Static<std::string> DEVICE_TYPE;
    /// The heart decoration shown last, anywhere; -1 before the first.
    static Static<int> LastRandomNumber;

    // The managers on the director's own object, each found the first time and kept. One that is not there
    // is empty. Those above the core are typed by their slots, at the caller.
    Ref<SoundFxManager> soundManager();
    template <class S = Slot::GameState>
    Ref<ManagerIn<S>> GameStateManager() {
        return LookUp<ManagerIn<S>>(managers.gameState);
    }
    template <class S = Slot::Network>
    Ref<ManagerIn<S>> Network() {
        return LookUp<ManagerIn<S>>(managers.network);
    }
    template <class S = Slot::Recommendations>
    Ref<ManagerIn<S>> Recommendations() {
        return LookUp<ManagerIn<S>>(managers.recommendations);
    }
    template <class S = Slot::LocalNotifications>
    Ref<ManagerIn<S>> LocalNotifications() {
        return LookUp<ManagerIn<S>>(managers.localNotifications);
    }
    template <class S = Slot::PremiumPackTimer>
    Ref<ManagerIn<S>> PremiumPackTimer() {
        return LookUp<ManagerIn<S>>(managers.premiumPackTimer);
    }
    template <class S = Slot::Facebook>
    Ref<ManagerIn<S>> FacebookController() {
        return LookUp<ManagerIn<S>>(managers.facebook);
    }
    template <class S = Slot::ImageDownloader>
    Ref<ManagerIn<S>> ImageDownloader() {
        return LookUp<ManagerIn<S>>(managers.imageDownloader);
    }
    void SetSoundManager(Ref<SoundFxManager> manager) { managers.sound = std::move(manager); }
    template <class T>
    void SetGameStateManager(Ref<T> manager) {
        managers.gameState = Ref<Component>(manager);
    }
    /// A component of the director's object by a type or an interface that the caller names; none when
    /// absent.
    template <class T>
    T* Manager() const {
        return Owner().Get<T>();
    }
    /// The game in play enters itself here.
    RegisteredManager<Slot::GamePlay> GamePlayManager;

    CataloguePtr MetaDataModel;
    UserPtr UserModel;
    PuzzleStatesPtr puzzleStates;
    GameSettings gameSettings;
    bool isPhone = false;
    bool DebugEnabled = false;

    // The puzzle of the moment. It stays set until the next choice.
    PackPtr currentSubcategory;
    PicturePtr currentImage;
    /// Like "Birds_3".
    std::string currentPuzzleID;
    /// Like "Birds/images/3.jpg", in the data folder.
    std::string puzzleImagePath;
    /// The picture's title, its pack's folder name, and its file name on the content host.
    std::string puzzleImageName, puzzleImageSubcatName, puzzleImageParsePath;
    QLPuzzleType puzzleType = QLPuzzleType::x42;
    bool rotationEnabled = true;
    bool timerEnabled = false;
    bool shadowsSupported = true;
    bool isResumeGame = false;

    // What one screen leaves for another.
    bool isCameFromGame = false;
    /// A puzzle was left or finished, and the collection has not yet scrolled back to its picture.
    bool isGamePlayed = false;
    /// The puzzle was left at once because its picture or a piece mask could not be read, which the menus
    /// tell the player.
    bool isPuzzleFileUnreadable = false;
    /// The pack detail view was opened from the collection, and goes back to it.
    bool IsCameFromStore = false;
    bool canLoadStore = false;
    /// An opened push notification named the pack `subcategoryIdFromPush`.
    bool cameFromNotification = false;
    std::string subcategoryIdFromPush;
    /// The related pack `SubcategoryTaped` was tapped in the puzzle scene.
    bool IsSubcategoryTaped = false;
    std::string SubcategoryTaped;
    bool isBackButtonEnabled = true;
    /// The theme word of the recommended row's background.
    std::string recommendationBanner;
    /// The store's tile pictures, and its banners, must be fetched again.
    bool loadStoreImages = false;
    bool loadFeaturedPacksImages = false;
    bool IsFacebookConnect = false;
    bool isPackDownloadRunning = false;

    // The server's date in local time, set by every heartbeat that carries it.
    DateTime CurrentDate;
    int day = 0, month = 0, year = 0;
    bool isServerTimeFetched = false;
    bool heartbeatCallCompleted = false;
    /// Today's daily picture has not been saved yet.
    bool isDateChanged = false;
    bool isNewThumbnailDownloaded = false;
    /// Today's place in the premium pack, once that is sorted by date.
    int PremiumImageIndex = 0;

    /// Its argument is true on the first tick after the clock starts or restarts.
    using Timer = Event<bool>;
    /// Once a real second while the server's time is known. CurrentDate moves only while someone listens.
    Timer TimerTick;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void RunPuzzleScene();
    /// Saves the board in play and the progress file; after a win, only the progress file.
    void SaveGameState();
    /// Forgets the progress and completions of a dated pack, and does nothing for any other.
    void RemoveSubcategoryFromGameState(const std::string& subcatName);
    void LoadSceneWithPackId(const std::string& packId);

    /// While the server's time is unknown, arms a repeating heartbeat; otherwise cancels it.
    void CheckNetworkConnectivity();
    void PoolNetworkConnectivity();

    // The day flags: "Set" compares today with the stored day, "Det" stores today.
    void SetIsDateChanged();
    void DetIsDateChangedAfterDownloadingImage();
    void SetIsThumbnailDownload();
    void DetIsDateChangedAfterDownloadingThumbnail();

    void RateUs();
    bool IsDevicePhone() const;

    /// The last character of a display name that was made up for the player.
    std::optional<std::string> GetUserGroup() const;
    bool IsFeatureRandomPuzzleForAdEnabled() const;
    bool IsFeatureRandomPuzzleForAdForGroupEnabled(const std::string& groupId) const;
    bool IsFeatureRandomForAdForCurrentUserEnabled() const;

    /// Signs a user up with the legacy backend, unless it has one.
    void CreateUser();
    void UnloadResources();
    void StartStopWatch();
    void EndStopWatch();

private:
    template <class T>
    Ref<T> LookUp(Ref<Component>& cached) {
        if (!cached) cached = Ref<Component>(Owner().Get<T>());
        return static_cast<T*>(cached.Get());
    }

    void RestartClock();
    Task RunClock();
    void Tick();
    Task CreateUserRoutine();

    struct {
        Ref<SoundFxManager> sound;
        Ref<Component> gameState, network, recommendations, localNotifications, premiumPackTimer, facebook,
            imageDownloader;
    } managers;

    bool refreshTimer = false;
    bool timerRunning = false;
    bool firstRun = true;
    /// When the stopwatch was started.
    std::optional<DateTime> stWatch;
};

/// Throws when there is no director.
inline GameDirector& Director() {
    return *GameDirector::Instance();
}

}  // namespace quillory
