// Texts of the results and leaderboard page, the pages after a run and notifications.

#include "i18n/AllLanguages.h"

namespace zk {

// Supplies the wording for the score and leaderboard page, the pages that follow a run, and the
// notification. Single messages are tables indexed by language, in the same order as the run
// texts: English, Russian, French, German, Spanish, Portuguese, Arabic, Japanese, Korean, Chinese,
// Vietnamese. Bonus items add a level: two vectors of tables, where the outer index picks the item
// and the inner position the language. Those two vectors run in parallel, so an item has to keep
// the same index in both. The coin offer is likewise split over two tables that belong together.
const Texts AllLanguages::topScore = {
    "SCORE", "ОЧКИ", "SCORE", "PUNKTE", "PUNTOS", "PONTOS", "النتيجة", "スコア", "점수", "得分", "ĐIỂM",
};
// Also the player's name until one is known.
const Texts AllLanguages::topNoName = {
    "No name", "Без имени", "Sans nom",  "Kein Name", "Sin nombre", "Sem nome",
    "بلا اسم", "名無し",    "이름 없음", "无名氏",    "Không tên",
};
const Texts AllLanguages::topDoubleCoin = {
    "Double coins",   "Двойные монеты",  "Pièces doublées", "Doppelte Münzen",
    "Monedas dobles", "Moedas em dobro", "عملات مضاعفة",    "ダブルコイン",
    "코인 두 배",     "双倍金币",        "Nhân đôi xu",
};
// None of the entries ends in dots or a percentage, so any sign of progress has to be added by the
// code that shows the text.
const Texts AllLanguages::topLoading = {
    "Loading",     "Загрузка",   "Chargement", "Laden",  "Cargando", "Carregando",
    "جارٍ التحميل", "読み込み中", "로딩 중",    "加载中", "Đang tải",
};
// Spanish and Portuguese are both TOP AMIGOS. Such repeats must stay, since removing one would
// move Arabic from position 6 to 5 and shift the languages after it as well.
const Texts AllLanguages::topTopFriend = {
    "TOP FRIEND",    "ТОП ДРУЗЕЙ",   "TOP AMIS",  "TOP FREUNDE", "TOP AMIGOS", "TOP AMIGOS",
    "أفضل الأصدقاء", "フレンド上位", "친구 순위", "好友排行",    "TOP BẠN BÈ",
};
const Texts AllLanguages::topTopCountry = {
    "TOP COUNTRY",      "ТОП СТРАНЫ",     "TOP PAYS",  "TOP LAND", "TOP PAÍS",     "TOP PAÍS",
    "الأفضل في الدولة", "国内ランキング", "국가 순위", "国家排行", "TOP QUỐC GIA",
};
const Texts AllLanguages::topTopWorld = {
    "TOP WORLD",     "ТОП МИРА",       "TOP MONDE", "TOP WELT", "TOP MUNDIAL",  "TOP MUNDIAL",
    "الأفضل عالميًا", "世界ランキング", "세계 순위", "世界排行", "TOP THẾ GIỚI",
};
// Unlike the friend, country and world headings, these entries have no word for "top". Spanish and
// Portuguese differ by a single letter, MULTIJUGADOR and MULTIJOGADOR, so they are easy to take
// for a repeat.
const Texts AllLanguages::topTopMultiplayer = {
    "MULTIPLAYER",    "МУЛЬТИПЛЕЕР",  "MULTIJOUEUR", "MEHRSPIELER", "MULTIJUGADOR",     "MULTIJOGADOR",
    "متعدد اللاعبين", "マルチプレイ", "멀티플레이",  "多人对战",    "NHIỀU NGƯỜI CHƠI",
};
// The service name stays in Latin letters in every language, but its place moves with the word
// order: first in English, last in Russian. Code that styles the name cannot rely on a fixed
// offset.
const Texts AllLanguages::topLoginFacebook = {
    "FACEBOOK LOG IN",     "ВОЙТИ ЧЕРЕЗ FACEBOOK", "CONNEXION FACEBOOK",        "FACEBOOK-LOGIN",
    "ENTRAR CON FACEBOOK", "ENTRAR COM FACEBOOK",  "تسجيل الدخول عبر Facebook", "Facebookでログイン",
    "Facebook 로그인",     "Facebook登录",         "ĐĂNG NHẬP FACEBOOK",
};
// Start and end enclose the bonus amount: start + " 10000 " + end.
const Texts AllLanguages::topNoteGetStart = {
    "GET",      "ПОЛУЧИТЕ", "OBTENEZ", "SOFORT",   "CONSIGUE",  "GANHE",
    "احصل على", "今すぐ",   "즉시",    "立即获得", "NHẬN NGAY",
};
// Split by word order, not by meaning, so the two halves must be translated as a pair. German puts
// the verb here: SOFORT 10000 MÜNZEN ERHALTEN. Chinese and Vietnamese already say "immediately" in
// the start half, as in NHẬN NGAY 10000 XU, which leaves just the word for coins here. Neither
// half has spaces at its edges, because they come with the number.
const Texts AllLanguages::topNoteGetEnd = {
    "COINS IMMEDIATELY",
    "МОНЕТ СРАЗУ",
    "PIÈCES IMMÉDIATEMENT",
    "MÜNZEN ERHALTEN",
    "MONEDAS AL INSTANTE",
    "MOEDAS NA HORA",
    "عملة فورًا",
    "コインを獲得",
    "코인 받기",
    "金币",
    "XU",
};
// Worded as a whole in each language, not as playHighScore plus a word for "new": Vietnamese has
// ĐIỂM CAO there and KỶ LỤC MỚI here.
const Texts AllLanguages::otherNewHighScore = {
    "NEW HIGH SCORE", "НОВЫЙ РЕКОРД", "NOUVEAU RECORD",     "NEUER HIGHSCORE",
    "NUEVO RÉCORD",   "NOVO RECORDE", "نتيجة قياسية جديدة", "ハイスコア更新",
    "신기록 달성",    "新纪录",       "KỶ LỤC MỚI",
};
const Texts AllLanguages::otherTapContinue = {
    "Tap to continue",        "Нажми, чтобы продолжить",
    "Touchez pour continuer", "Tippen zum Fortfahren",
    "Toca para continuar",    "Toque para continuar",
    "انقر للمتابعة",          "タップして続ける",
    "터치하여 계속",          "点击继续",
    "Chạm để tiếp tục",
};
// Punctuation belongs to the translation: Spanish opens with an inverted mark, French has a
// no-break space before its mark, and Japanese and Chinese use the full-width one. Code that
// appended its own mark would double it.
const Texts AllLanguages::otherTapOpen = {
    "Tap to open!",       "Нажми, чтобы открыть!", "Touchez pour ouvrir\u00A0!",
    "Zum Öffnen tippen!", "¡Toca para abrir!",     "Toque para abrir!",
    "انقر للفتح!",        "タップして開けよう！",  "터치하여 열기!",
    "点击打开！",         "Chạm để mở!",
};
// The outer index is the item: 0 coins, 1 keys, 2 hoverboard, 3 headstart, 4 score booster. The
// inner position is the language, so item 1 at position 7 is the Japanese カギパック. The vector's
// operator[] does not check bounds, so an index of 5 or more is undefined behavior. A vector is
// filled when the program starts, so a static initializer in another source file must not read it,
// as it may still be empty then.
const std::vector<Texts> AllLanguages::otherNameItemBonus = {
    {
        "COIN PACKAGE",
        "НАБОР МОНЕТ",
        "PACK DE PIÈCES",
        "MÜNZPAKET",
        "PAQUETE DE MONEDAS",
        "PACOTE DE MOEDAS",
        "حزمة عملات",
        "コインパック",
        "코인 패키지",
        "金币礼包",
        "GÓI XU",
    },
    {
        "KEY PACKAGE",
        "НАБОР КЛЮЧЕЙ",
        "PACK DE CLÉS",
        "SCHLÜSSELPAKET",
        "PAQUETE DE LLAVES",
        "PACOTE DE CHAVES",
        "حزمة مفاتيح",
        "カギパック",
        "열쇠 패키지",
        "钥匙礼包",
        "GÓI CHÌA KHÓA",
    },
    {
        "HOVERBOARD",
        "ХОВЕРБОРД",
        "HOVERBOARD",
        "HOVERBOARD",
        "HOVERBOARD",
        "HOVERBOARD",
        "اللوح الطائر",
        "ホバーボード",
        "호버보드",
        "悬浮滑板",
        "VÁN BAY",
    },
    {
        "HEADSTART",
        "РЫВОК",
        "DÉPART ÉCLAIR",
        "SCHNELLSTART",
        "SALIDA RÁPIDA",
        "ARRANCADA",
        "بداية سريعة",
        "ヘッドスタート",
        "헤드 스타트",
        "快速起跑",
        "KHỞI ĐẦU NHANH",
    },
    {
        "SCOREBOOSTER",
        "УСИЛИТЕЛЬ ОЧКОВ",
        "BOOST DE SCORE",
        "PUNKTEBOOSTER",
        "BOOST DE PUNTOS",
        "TURBO DE PONTOS",
        "معزز النقاط",
        "スコアブースター",
        "점수 부스터",
        "分数加成",
        "TĂNG ĐIỂM",
    },
};
// Descriptions for otherNameItemBonus, matched by index alone: item 1 is KEY PACKAGE there and the
// text about reviving after a crash here. Inserting, removing or reordering an item in just one of
// the vectors gives the items after that point the wrong description. Item 3 names the hoverbike
// with the same words as playUseHoverbike, for example ХОВЕРБАЙК in Russian, so a renamed vehicle
// has to be changed in both places.
const std::vector<Texts> AllLanguages::otherInfoItemBonus = {
    {
        "You can use it to shop for items and upgrades.",
        "Тратьте их на предметы и улучшения.",
        "Utilisez-les pour acheter des objets et des améliorations.",
        "Damit kaufst du Artikel und Upgrades.",
        "Úsalas para comprar objetos y mejoras.",
        "Use para comprar itens e melhorias.",
        "يمكنك استخدامها لشراء العناصر والترقيات.",
        "アイテムやアップグレードの購入に使えます。",
        "아이템과 업그레이드를 구매할 때 사용합니다.",
        "可用于购买道具和升级。",
        "Dùng để mua vật phẩm và nâng cấp.",
    },
    {
        "Helps you revive when you crash.",
        "Помогает продолжить забег после аварии.",
        "Vous aide à repartir après un accident.",
        "Hilft dir, nach einem Unfall weiterzulaufen.",
        "Te ayuda a revivir cuando chocas.",
        "Ajuda você a reviver quando bater.",
        "يساعدك على النهوض من جديد عند الاصطدام.",
        "クラッシュしたときに復活できます。",
        "충돌했을 때 부활하도록 도와줍니다.",
        "撞车时帮助你复活。",
        "Giúp bạn hồi sinh khi bị va chạm.",
    },
    {
        "Double-click to use when you are running.",
        "Дважды коснитесь во время бега, чтобы использовать.",
        "Touchez deux fois pendant la course pour l'utiliser.",
        "Beim Laufen doppelt tippen, um es zu nutzen.",
        "Toca dos veces mientras corres para usarlo.",
        "Toque duas vezes durante a corrida para usar.",
        "انقر مرتين أثناء الجري لاستخدامه.",
        "走っている間にダブルタップで使えます。",
        "달리는 중에 두 번 터치하면 사용됩니다.",
        "奔跑时双击即可使用。",
        "Chạm hai lần khi đang chạy để sử dụng.",
    },
    {
        "Lets you use HOVERBIKE at any time.",
        "Позволяет взять ХОВЕРБАЙК в любой момент.",
        "Permet d'utiliser le HOVERBIKE à tout moment.",
        "Damit kannst du jederzeit das HOVERBIKE nutzen.",
        "Te permite usar la HOVERBIKE en cualquier momento.",
        "Permite usar a HOVERBIKE a qualquer momento.",
        "يتيح لك استخدام الدراجة الطائرة في أي وقت.",
        "いつでもホバーバイクを使えます。",
        "언제든지 호버바이크를 사용할 수 있습니다.",
        "可随时使用悬浮摩托。",
        "Cho phép bạn dùng XE BAY bất cứ lúc nào.",
    },
    {
        "Boost your score on the go.",
        "Увеличивает очки прямо на бегу.",
        "Augmente votre score en pleine course.",
        "Steigert deine Punkte unterwegs.",
        "Aumenta tu puntuación sobre la marcha.",
        "Aumenta sua pontuação durante a corrida.",
        "يعزز نتيجتك أثناء اللعب.",
        "走りながらスコアをアップ。",
        "달리면서 점수를 높여 줍니다.",
        "随时提升你的分数。",
        "Tăng điểm số ngay khi đang chạy.",
    },
};
// Each entry is one run of text with two sentences, without color tags or line breaks, unlike
// several of the guides shown in a run. Keep it that way, since a system notification would
// typically show a color tag as plain characters. French addresses the player as vous and has a
// no-break space before both exclamation marks.
const Texts AllLanguages::notifiContent = {
    "You can be the best! Hurry back and put your skills at test!",
    "Ты можешь стать лучшим! Возвращайся и проверь свои навыки!",
    "Vous pouvez être le meilleur\u00A0! Revenez vite mettre vos talents à l'épreuve\u00A0!",
    "Du kannst der Beste sein! Komm schnell zurück und stell dein Können unter Beweis!",
    "¡Puedes ser el mejor! ¡Vuelve pronto y pon a prueba tus habilidades!",
    "Você pode ser o melhor! Volte logo e teste suas habilidades!",
    "يمكنك أن تكون الأفضل! عُد بسرعة واختبر مهاراتك!",
    "君ならトップになれる！早く戻って腕前を試そう！",
    "당신이 최고가 될 수 있어요! 어서 돌아와 실력을 시험해 보세요!",
    "你可以成为最强者！快回来挑战你的技能吧！",
    "Bạn có thể là người giỏi nhất! Hãy quay lại ngay và thử thách kỹ năng của mình!",
};

}  // namespace zk
