// SPDX-License-Identifier: MIT
// The main window: five race portraits on an upper arc, five profession
// portraits on a lower arc, and in the middle the five races' attitudes toward
// the chosen ranger. It routes clicks and pointer movements to the selection
// rules and carries out the effects they return.
#pragma once

#include "attitudes/SelectionRules.h"
#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"

class TfrmVandrel final : public forms::TForm {
 public:
  explicit TfrmVandrel(forms::TApplication& application);

  // Controls, in paint order: the first is at the bottom.
  forms::TImage imgTrubaHor;
  forms::TImage imgTrubaRight;
  forms::TImage imgTrubaLeft;
  forms::TImage img;  // the background
  forms::TLabel lblMalok;
  forms::TLabel lblPeleng;
  forms::TLabel lblChelovek;
  forms::TLabel lblFeyan;
  forms::TLabel lblGaal;
  forms::TLabel lblMal;
  forms::TLabel lblPel;
  forms::TLabel lblMan;
  forms::TLabel lblFey;
  forms::TLabel lblGal;
  forms::TImage imgGaal;
  forms::TImage imgFeyan;
  forms::TImage imgMan;
  forms::TImage imgPeleng;
  forms::TImage imgMalok;
  forms::TImage imgWarrior;
  forms::TImage imgMercenary;
  forms::TImage imgTrader;
  forms::TImage imgKorsar;
  forms::TImage imgPirate;
  forms::TImage imgVandrel;
  forms::TImage imgPellory;

  void VandrelFormCreate();

  void MalokClick();
  void MalokMMove();
  void PelengClick();
  void PelengMMove();
  void ManClick();
  void ManMMove();
  void FeyanClick();
  void FeyanMMove();
  void GaalClick();
  void GaalMMove();
  void WarriorClick();
  void WarriorMMove();
  void MercClick();
  void MercMMove();
  void TraderClick();
  void TraderMove();
  void KorsarClick();
  void KorsarMMove();
  void PirateClick();
  void PirateMMove();

 private:
  forms::TImage& ImageOf(Portrait portrait);
  void Show(Portrait portrait, PortraitState state);
  void CarryOut(const Effects& effects);
};

extern TfrmVandrel* frmVandrel;
