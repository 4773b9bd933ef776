// Texts of the reward timers, the settings dialog and invitations.

#include "i18n/AllLanguages.h"

namespace zk {

// Supplies the wording for the reward timers, the settings dialog and the invitation to friends.
// Most tables are short labels in capitals, while the wait, view and invitation messages are
// ordinary phrases. Position selects the language, in the order English, Russian, French, German,
// Spanish, Portuguese, Arabic, Japanese, Korean, Chinese, Vietnamese, so a new language needs an
// entry at the same position in every table.
const Texts AllLanguages::menuPleaseWait = {
    "Please wait!",        "Подождите!", "Patientez\u00A0!", "Bitte warten!",
    "¡Espera, por favor!", "Aguarde!",   "يرجى الانتظار!",   "お待ちください！",
    "잠시 기다려 주세요!", "请稍候！",   "Vui lòng chờ!",
};
const Texts AllLanguages::menuClickView = {
    "Click view",    "Смотреть",       "Voir",        "Ansehen",  "Ver",         "Assistir",
    "اضغط للمشاهدة", "タップして見る", "눌러서 보기", "点击观看", "Nhấn để xem",
};
// Same words as playSetting, the heading used during a run, but a separate table: a changed
// translation has to be entered in both to keep the two screens alike.
const Texts AllLanguages::menuSetting = {
    "SETTINGS",  "НАСТРОЙКИ", "PARAMÈTRES", "EINSTELLUNGEN", "AJUSTES", "CONFIGURAÇÕES",
    "الإعدادات", "設定",      "설정",       "设置",          "CÀI ĐẶT",
};
// This is the word "language" itself, not the name of the chosen language. Spanish and Portuguese
// share IDIOMA, so the text cannot tell which of them is active.
const Texts AllLanguages::menuLanguage = {
    "LANGUAGE", "ЯЗЫК", "LANGUE", "SPRACHE", "IDIOMA", "IDIOMA", "اللغة", "言語", "언어", "语言", "NGÔN NGỮ",
};
const Texts AllLanguages::menuBGMusic = {
    "BACKGROUND MUSIC", "ФОНОВАЯ МУЗЫКА",  "MUSIQUE DE FOND", "HINTERGRUNDMUSIK",
    "MÚSICA DE FONDO",  "MÚSICA DE FUNDO", "موسيقى الخلفية",  "背景音楽",
    "배경 음악",        "背景音乐",        "NHẠC NỀN",
};
const Texts AllLanguages::menuActionSound = {
    "GAME SOUNDS",  "ЗВУКИ ИГРЫ", "SONS DU JEU", "SOUNDEFFEKTE", "SONIDOS DEL JUEGO", "SONS DO JOGO",
    "أصوات اللعبة", "効果音",     "게임 사운드", "游戏音效",     "ÂM THANH",
};
const Texts AllLanguages::menuLevelEffect = {
    "LEVEL OF EFFECTS", "УРОВЕНЬ ЭФФЕКТОВ", "NIVEAU DES EFFETS", "EFFEKTSTUFE",
    "NIVEL DE EFECTOS", "NÍVEL DE EFEITOS", "مستوى المؤثرات",    "エフェクトの量",
    "효과 수준",        "特效等级",         "MỨC HIỆU ỨNG",
};
const Texts AllLanguages::menuSkyEffect = {
    "SKY EFFECTS",       "ЭФФЕКТЫ НЕБА",   "EFFETS DU CIEL",    "HIMMELSEFFEKTE",
    "EFECTOS DEL CIELO", "EFEITOS DO CÉU", "مؤثرات السماء",     "空のエフェクト",
    "하늘 효과",         "天空特效",       "HIỆU ỨNG BẦU TRỜI",
};
const Texts AllLanguages::menuSensitivity = {
    "SENSITIVITY",  "ЧУВСТВИТЕЛЬНОСТЬ", "SENSIBILITÉ", "EMPFINDLICHKEIT",
    "SENSIBILIDAD", "SENSIBILIDADE",    "الحساسية",    "感度",
    "감도",         "灵敏度",           "ĐỘ NHẠY",
};
const Texts AllLanguages::menuSpeedJump = {
    "JUMP UP SPEED",      "СКОРОСТЬ ПРЫЖКА",    "VITESSE DE SAUT", "SPRUNGTEMPO",
    "VELOCIDAD DE SALTO", "VELOCIDADE DO PULO", "سرعة القفز",      "ジャンプの速さ",
    "점프 속도",          "跳跃速度",           "TỐC ĐỘ NHẢY",
};
// The \n sets the label on the first line and a note on the second that the change needs a
// restart. It is the one label in this dialog with two lines, so its row needs the extra height.
const Texts AllLanguages::menuCompititor = {
    "COMPETITOR\n(Need to reset)",
    "СОПЕРНИК\n(Нужен перезапуск)",
    "ADVERSAIRE\n(Redémarrage requis)",
    "GEGNER\n(Neustart nötig)",
    "RIVAL\n(Requiere reiniciar)",
    "OPONENTE\n(Requer reinício)",
    "المنافس\n(يتطلب إعادة التشغيل)",
    "対戦相手\n(再起動が必要)",
    "경쟁자\n(재시작 필요)",
    "对手\n(需要重启)",
    "ĐỐI THỦ\n(Cần khởi động lại)",
};
const Texts AllLanguages::menuCurvedWorld = {
    "CURVED WORLD", "ИЗОГНУТЫЙ МИР",  "MONDE COURBÉ", "GEKRÜMMTE WELT", "MUNDO CURVO",   "MUNDO CURVO",
    "عالم منحني",   "カーブワールド", "휘어진 세계",  "弯曲世界",       "THẾ GIỚI CONG",
};
// Russian, French, German, Spanish and Portuguese use a single word for privacy in place of the
// full phrase, which keeps these labels short.
const Texts AllLanguages::menuPrivacyPolicy = {
    "PRIVACY POLICY",    "КОНФИДЕНЦИАЛЬНОСТЬ", "CONFIDENTIALITÉ",    "DATENSCHUTZ",
    "PRIVACIDAD",        "PRIVACIDADE",        "سياسة الخصوصية",     "プライバシーポリシー",
    "개인정보 처리방침", "隐私政策",           "CHÍNH SÁCH BẢO MẬT",
};
const Texts AllLanguages::menuQuitGame = {
    "QUIT GAME",        "ВЫЙТИ ИЗ ИГРЫ", "QUITTER LE JEU", "SPIEL BEENDEN", "SALIR DEL JUEGO", "SAIR DO JOGO",
    "الخروج من اللعبة", "ゲーム終了",    "게임 종료",      "退出游戏",      "THOÁT TRÒ CHƠI",
};
// Reads as one friend writing to another, so French uses the familiar Viens where notifiContent
// uses vous. The text contains neither the game's name nor a link.
const Texts AllLanguages::menuMessageInvite = {
    "Come play this great game!",
    "Сыграй в эту классную игру!",
    "Viens jouer à ce super jeu\u00A0!",
    "Spiel dieses tolle Spiel mit!",
    "¡Ven a jugar a este gran juego!",
    "Venha jogar este jogo incrível!",
    "تعال والعب هذه اللعبة الرائعة!",
    "この最高のゲームで一緒に遊ぼう！",
    "이 멋진 게임을 함께 해요!",
    "快来玩这款超棒的游戏！",
    "Hãy cùng chơi trò chơi tuyệt vời này!",
};
// Heading that goes with menuMessageInvite; it speaks to the player who sends the invitation,
// while the message speaks to the friend who receives it.
const Texts AllLanguages::menuTitleInvite = {
    "INVITE FRIENDS", "ПРИГЛАСИТЬ ДРУЗЕЙ", "INVITER DES AMIS", "FREUNDE EINLADEN",
    "INVITAR AMIGOS", "CONVIDAR AMIGOS",   "دعوة الأصدقاء",    "友達を招待",
    "친구 초대",      "邀请好友",          "MỜI BẠN BÈ",
};

}  // namespace zk
