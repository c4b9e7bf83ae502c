#pragma once

// The tags, names and z-orders by which one folder finds or stacks the nodes of another. A tag only has to be unique
// among siblings, so a number may serve twice. What a single class uses stays in that class's file.

// Children of the running scene.
constexpr int GameBoardTag = 43923; ///< the level layer
constexpr int ControlsLayerTag = 9999;
constexpr int ControlsOverlayTag = 9189;
constexpr int PauseMenuTag = 9000;
constexpr int SettingsPanelTag = 9010;
constexpr int BlockFactoryTag = 6;
constexpr int WaterFactoryTag = 26;
constexpr int WaterIndicatorTag = 371;
constexpr int LaunchButtonTag = 360;
constexpr int LevelTimerTag = 361;
constexpr int ScreenLayerTag = -888; ///< the one screen of a popup scene

constexpr auto ControlsLayerName = "controlsLayer";
constexpr auto PauseMenuName = "PauseMenu";
constexpr auto IntroLayerName = "convertWebPToPngLayer";

constexpr int ScreenLayerZOrder = 1;
constexpr int FactoryZOrder = 50;
constexpr int LevelTimerZOrder = 800;
constexpr int ControlsLayerZOrder = 800;
constexpr int LaunchButtonZOrder = 800;
constexpr int LockScreenZOrder = 801;
constexpr int ResultOverlayZOrder = 1000;
constexpr int SettingsPanelZOrder = 1000;
constexpr int PauseMenuZOrder = 1500;
constexpr int ParentalGateZOrder = 10000;

// Children of any screen.
constexpr int BackgroundTag = 90909081;
constexpr int PauseButtonTag = 1001;
constexpr int HandButtonTag = 1004;
constexpr int BackButtonTag = 400;
constexpr int OkButtonTag = 999;
constexpr int ActivityIndicatorTag = 393925;
constexpr int NumPadTag = 360;

// The pause and settings panel.
constexpr int ButtonsContainerTag = 2000;
constexpr int LanguagePanelTag = 9020;
constexpr int ResumeButtonTag = 1002;
constexpr int RestartButtonTag = 1003;
constexpr int ExitButtonTag = 1004;
constexpr int MusicButtonTag = 1005;
constexpr int SoundButtonTag = 1006;
constexpr int LanguageButtonTag = 1010;
constexpr int ButtonLabelTagOffset = 90; ///< a caption's tag is its button's plus this

// The power-up panel in the controls layer.
constexpr int PowerUpPanelTag = 18;
constexpr int ScissorsIconTag = 16;
constexpr int GlueIconTag = 17;
constexpr int BalloonIconTag = 25;

// Children of the level layer.
constexpr int UserInputObjectTag = 1;
constexpr int ConnectorTag = 2;
constexpr int PlayerTag = 7;
constexpr int CollectiblePowerUpTag = 8;
constexpr int FinishLineTag = 9;
constexpr int SnappedUserInputObjectTag = 10;
constexpr int MapTag = 11;
constexpr int MaskTag = 14; ///< a tip's dimming mask
constexpr int LevelBackgroundTag = 22;
constexpr int BoundariesTag = 23;
constexpr int RestingFloorTag = 24;
constexpr int FactoryNozzleTag = 370;
constexpr int MotionStreakTag = 90210;

constexpr int LevelBackgroundZOrder = -11;
constexpr int BoundariesZOrder = -1;
constexpr int MapZOrder = 0;
constexpr int UserInputObjectZOrder = 1;
constexpr int ConnectorZOrder = 2;
constexpr int FactoryNozzleZOrder = 10;
constexpr int FinishLineZOrder = 19;
constexpr int PlayerZOrder = 20;
constexpr int CollectiblePowerUpZOrder = 30;
constexpr int NewObjectZOrder = 40; ///< what a factory, a join or a cut has made
constexpr int MotionStreakZOrder = 800;

// Children of a level object.
constexpr int EffectTag = 15; ///< the particle effect of any node
constexpr int SliceHintTag = 19;
constexpr int BlockNumberBatTag = 12;
constexpr int ValueLabelTag = 364; ///< the number on a weight or a balloon
