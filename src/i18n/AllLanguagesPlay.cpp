// Texts shown during a run: banners, guides, the continue and pause dialogs.

#include "i18n/AllLanguages.h"

namespace zk {

// Supplies the wording shown while a run is on, one table per message and one entry per language.
// An entry's position decides its language, in the order English, Russian, French, German,
// Spanish, Portuguese, Arabic, Japanese, Korean, Chinese, Vietnamese, so position 0 is English and
// position 6 is Arabic. Nothing in an entry names its language, so dropping one or swapping two
// puts text under the wrong language. Some messages are split over two tables or carry color tags
// and line breaks, which have to survive translation.
const Texts AllLanguages::playBonus = {
    "BONUS", "БОНУС", "BONUS", "BONUS", "BONUS", "BÔNUS", "مكافأة", "ボーナス", "보너스", "奖励", "THƯỞNG",
};
// The Chinese entry is a suffix that follows another word, while the English one can stand alone.
const Texts AllLanguages::playRoad = {
    "ROAD", "ДОРОГА", "ROUTE", "STRECKE", "RUTA", "ESTRADA", "الطريق", "ロード", "로드", "之路", "ĐƯỜNG",
};
// Upper half of the win banner, completed by playWinDown at the same position: 0 gives YOU / WIN,
// 2 gives C'EST / GAGNÉ. Some halves mean little alone, such as the Spanish auxiliary HAS, so
// translate both tables together.
const Texts AllLanguages::playWinTop = {
    "YOU", "ВЫ", "C'EST", "DU", "HAS", "VOCÊ", "لقد", "キミの", "당신의", "你", "BẠN",
};
// Holds the same words as playWinTop but pairs with playLoseDown, so a rewording of one banner
// does not carry over to the other.
const Texts AllLanguages::playLoseTop = {
    "YOU", "ВЫ", "C'EST", "DU", "HAS", "VOCÊ", "لقد", "キミの", "당신의", "你", "BẠN",
};
// Has to agree in grammar with playWinTop: German GEWINNST is the verb form that goes with DU, and
// Spanish GANADO needs HAS before it.
const Texts AllLanguages::playWinDown = {
    "WIN", "ПОБЕДИЛИ", "GAGNÉ", "GEWINNST", "GANADO", "VENCEU", "فزت", "勝ち", "승리", "赢了", "THẮNG",
};
const Texts AllLanguages::playLoseDown = {
    "LOSE", "ПРОИГРАЛИ", "PERDU", "VERLIERST", "PERDIDO", "PERDEU", "خسرت", "負け", "패배", "输了", "THUA",
};
// One-piece form of the win message. It is not always the two halves joined: French has VICTOIRE
// here but C'EST / GAGNÉ in the split banner, so neither form can be derived from the other.
const Texts AllLanguages::playYouWin = {
    "YOU WIN", "ВЫ ПОБЕДИЛИ", "VICTOIRE", "GEWONNEN", "HAS GANADO", "VOCÊ VENCEU",
    "لقد فزت", "キミの勝ち",  "승리",     "你赢了",   "BẠN THẮNG",
};
const Texts AllLanguages::playYouLose = {
    "YOU LOSE", "ВЫ ПРОИГРАЛИ", "DÉFAITE", "VERLOREN", "HAS PERDIDO", "VOCÊ PERDEU",
    "لقد خسرت", "キミの負け",   "패배",    "你输了",   "BẠN THUA",
};
// Lower case, to read on after an amount; German Münzen keeps its capital because it is a noun.
// The Russian монет is the form that follows numbers such as 5 or 5000.
const Texts AllLanguages::playCoins = {
    "coins", "монет", "pièces", "Münzen", "monedas", "moedas", "عملة", "コイン", "코인", "金币", "xu",
};
// "?" stands for the number of wins.
const Texts AllLanguages::playWinXTimes = {
    "WIN ? TIMES",  "ПОБЕД: ?", "? VICTOIRES", "? SIEGE", "? VICTORIAS", "? VITÓRIAS",
    "الفوز ? مرات", "?回勝利",  "?회 승리",    "获胜?次", "THẮNG ? LẦN",
};
// Same words as playBonus in a separate table, so a change to the dialog title leaves the banner
// alone, and the reverse.
const Texts AllLanguages::playBonusTitle = {
    "BONUS", "БОНУС", "BONUS", "BONUS", "BONUS", "BÔNUS", "مكافأة", "ボーナス", "보너스", "奖励", "THƯỞNG",
};
const Texts AllLanguages::playBonusButton = {
    "OKAY", "ОК", "OK", "OK", "VALE", "OK", "حسنًا", "了解", "확인", "好的", "ĐỒNG Ý",
};
// Adjacent literals with no comma between them join into one entry, so the commas, not the lines,
// separate the languages. A comma lost after an entry would merge two languages and shift the
// later ones by one position. The space before a closing quote matters too: "Outspace " and "SL"
// join with it. The amount 5000 is typed into all eleven entries, so a new amount means eleven
// edits here.
const Texts AllLanguages::playBonusContent = {
    "You get <color=orange>5000</color> coins and unlock the <color=green>Outspace SL</color> for the first "
    "time play.",
    "За первую игру вы получаете <color=orange>5000</color> монет и открываете <color=green>Outspace "
    "SL</color>.",
    "Pour votre première partie, vous recevez <color=orange>5000</color> pièces et débloquez le "
    "<color=green>Outspace SL</color>.",
    "Für dein erstes Spiel bekommst du <color=orange>5000</color> Münzen und schaltest das "
    "<color=green>Outspace SL</color> frei.",
    "Por tu primera partida recibes <color=orange>5000</color> monedas y desbloqueas el "
    "<color=green>Outspace SL</color>.",
    "Na sua primeira partida, você ganha <color=orange>5000</color> moedas e desbloqueia o "
    "<color=green>Outspace SL</color>.",
    "في أول لعبة لك تحصل على <color=orange>5000</color> عملة وتفتح <color=green>Outspace SL</color>.",
    "初めてのプレイで<color=orange>5000</color>コインを獲得し、<color=green>Outspace "
    "SL</color>が解放されます。",
    "첫 플레이 보상으로 <color=orange>5000</color> 코인을 받고 <color=green>Outspace SL</color>이 잠금 "
    "해제됩니다.",
    "首次游戏即可获得<color=orange>5000</color>金币，并解锁<color=green>Outspace SL</color>。",
    "Lần chơi đầu tiên, bạn nhận được <color=orange>5000</color> xu và mở khóa <color=green>Outspace "
    "SL</color>.",
};
const Texts AllLanguages::playHighScore = {
    "HIGH SCORE", "РЕКОРД",     "MEILLEUR SCORE", "HIGHSCORE", "RÉCORD",   "RECORDE",
    "أعلى نتيجة", "ハイスコア", "최고 점수",      "最高分",    "ĐIỂM CAO",
};
// Rows hold three entries here, so the position is row * 3 + column: Arabic starts the third row,
// 2 * 3 + 0 = 6. Row length differs between tables, so count entries, not rows, when looking for a
// language.
const Texts AllLanguages::playSwipeLeft = {
    "Swipe left",         "Проведи влево",          "Glissez à gauche",
    "Nach links wischen", "Desliza a la izquierda", "Deslize para a esquerda",
    "اسحب لليسار",        "左にスワイプ",           "왼쪽으로 스와이프",
    "向左滑动",           "Vuốt sang trái",
};
const Texts AllLanguages::playSwipeRight = {
    "Swipe right",          "Проведи вправо",
    "Glissez à droite",     "Nach rechts wischen",
    "Desliza a la derecha", "Deslize para a direita",
    "اسحب لليمين",          "右にスワイプ",
    "오른쪽으로 스와이프",  "向右滑动",
    "Vuốt sang phải",
};
const Texts AllLanguages::playSwipeUp = {
    "Swipe up",          "Проведи вверх", "Glissez vers le haut", "Nach oben wischen", "Desliza hacia arriba",
    "Deslize para cima", "اسحب للأعلى",   "上にスワイプ",         "위로 스와이프",     "向上滑动",
    "Vuốt lên",
};
const Texts AllLanguages::playSwipeDown = {
    "Swipe down",          "Проведи вниз",       "Glissez vers le bas", "Nach unten wischen",
    "Desliza hacia abajo", "Deslize para baixo", "اسحب للأسفل",         "下にスワイプ",
    "아래로 스와이프",     "向下滑动",           "Vuốt xuống",
};
// Each entry has one \n, placed by hand where its own grammar allows a break. The lime color tag
// opens and closes on the second line, so the colored name is never split.
const Texts AllLanguages::playUseHoverboard = {
    "Double tap to\nuse <color=lime>HOVERBOARD</color>",
    "Дважды коснитесь,\nчтобы взять <color=lime>ХОВЕРБОРД</color>",
    "Touchez deux fois pour\nutiliser le <color=lime>HOVERBOARD</color>",
    "Doppelt tippen, um das\n<color=lime>HOVERBOARD</color> zu nutzen",
    "Toca dos veces para\nusar el <color=lime>HOVERBOARD</color>",
    "Toque duas vezes para\nusar o <color=lime>HOVERBOARD</color>",
    "انقر مرتين\nلاستخدام <color=lime>اللوح الطائر</color>",
    "ダブルタップで\n<color=lime>ホバーボード</color>を使おう",
    "두 번 터치하여\n<color=lime>호버보드</color> 사용",
    "双击屏幕\n使用<color=lime>悬浮滑板</color>",
    "Chạm hai lần để\ndùng <color=lime>VÁN BAY</color>",
};
// Here the colored name stands on the first line and the instruction follows the \n, the reverse
// of playUseHoverboard.
const Texts AllLanguages::playUseHoverbike = {
    "To use <color=lime>HOVERBIKE</color>\nTap the button with the icon",
    "Чтобы взять <color=lime>ХОВЕРБАЙК</color>,\nнажмите кнопку со значком",
    "Pour utiliser le <color=lime>HOVERBIKE</color>,\ntouchez le bouton avec l'icône",
    "Für das <color=lime>HOVERBIKE</color>\ntippe auf den Button mit dem Symbol",
    "Para usar la <color=lime>HOVERBIKE</color>\ntoca el botón con el icono",
    "Para usar a <color=lime>HOVERBIKE</color>\ntoque no botão com o ícone",
    "لاستخدام <color=lime>الدراجة الطائرة</color>\nانقر على الزر الذي يحمل الرمز",
    "<color=lime>ホバーバイク</color>を使うには\nアイコンのボタンをタップ",
    "<color=lime>호버바이크</color>를 사용하려면\n아이콘 버튼을 누르세요",
    "使用<color=lime>悬浮摩托</color>\n请点击带图标的按钮",
    "Để dùng <color=lime>XE BAY</color>\nhãy chạm vào nút có biểu tượng",
};
const Texts AllLanguages::playBeginMove = {
    "Gorgeous moves!\n<color=lime>Let's GO!</color>",
    "Отличные движения!\n<color=lime>Вперёд!</color>",
    "Superbes mouvements\u00A0!\n<color=lime>C'est parti\u00A0!</color>",
    "Tolle Moves!\n<color=lime>Los geht's!</color>",
    "¡Movimientos geniales!\n<color=lime>¡Vamos!</color>",
    "Movimentos incríveis!\n<color=lime>Vamos lá!</color>",
    "حركات رائعة!\n<color=lime>هيا بنا!</color>",
    "すばらしい動き！\n<color=lime>さあ行こう！</color>",
    "멋진 움직임이에요!\n<color=lime>출발!</color>",
    "动作漂亮！\n<color=lime>出发吧！</color>",
    "Những pha di chuyển tuyệt vời!\n<color=lime>Bắt đầu nào!</color>",
};
const Texts AllLanguages::playSaveMe = {
    "Save me!", "Спаси меня!", "Sauve-moi\u00A0!", "Rette mich!", "¡Sálvame!",    "Me salve!",
    "أنقذني!",  "助けて！",    "살려 줘!",         "救救我！",    "Cứu tôi với!",
};
const Texts AllLanguages::playSetting = {
    "SETTINGS",  "НАСТРОЙКИ", "PARAMÈTRES", "EINSTELLUNGEN", "AJUSTES", "CONFIGURAÇÕES",
    "الإعدادات", "設定",      "설정",       "设置",          "CÀI ĐẶT",
};
const Texts AllLanguages::playGoHome = {
    "HOME", "МЕНЮ", "ACCUEIL", "MENÜ", "INICIO", "INÍCIO", "الرئيسية", "ホーム", "홈", "主页", "TRANG CHỦ",
};
// No entry has a ? marker as playWinXTimes does, so a remaining time cannot be substituted into
// the text and has to be shown beside it.
const Texts AllLanguages::playStartIn = {
    "Resume in",      "Продолжим через", "Reprise dans", "Weiter in", "Reanudar en",  "Retomar em",
    "الاستئناف خلال", "再開まで",        "재개까지",     "即将继续",  "Tiếp tục sau",
};
// The colon is part of the text and differs by language: French puts a no-break space before it,
// and Japanese and Chinese use the full-width form. Adding another colon in code would double it.
const Texts AllLanguages::playKeyNeed = {
    "NEED KEYS:",         "НУЖНО КЛЮЧЕЙ:",      "CLÉS REQUISES\u00A0:", "SCHLÜSSEL NÖTIG:",
    "LLAVES NECESARIAS:", "PRECISA DE CHAVES:", "المفاتيح المطلوبة:",   "必要なカギ：",
    "필요한 열쇠:",       "所需钥匙：",         "CẦN CHÌA KHÓA:",
};

}  // namespace zk
