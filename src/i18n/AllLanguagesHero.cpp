// Texts of the character and hoverboard page.

#include "i18n/AllLanguages.h"

namespace zk {

// The language is chosen by position alone, so heroCharacters[3] is the German "CHARAKTERE" and
// heroCharacters[10] the Vietnamese entry; the line breaks in the list mean nothing. The array
// type checks only one direction: a twelfth text fails to compile, but a missing one leaves an
// empty string at the end. A lost comma is just as quiet, because adjacent literals join: without
// the one after "CHARAKTERE", index 3 would hold "CHARAKTEREPERSONAJES", the later languages would
// each move down one place, and index 10 would be empty. Recount to eleven after editing any table
// here.
const Texts AllLanguages::heroCharacters = {
    "CHARACTERS", "ПЕРСОНАЖИ",    "PERSONNAGES", "CHARAKTERE", "PERSONAJES", "PERSONAGENS",
    "الشخصيات",   "キャラクター", "캐릭터",      "角色",       "NHÂN VẬT",
};
// Five entries are the same word (indexes 0, 2, 3, 4 and 5), yet each must be written out, since
// the lookup has no fallback to English and dropping a repeat would shift the languages behind it.
// The word should stay in step with menuGetHoverboard and menuNoteHoverboard, which use the same
// term for the item. Arabic is the exception to a literal match: this label carries the definite
// article, while those two sentences use the form without it, so a search and replace of this
// exact text would not reach them.
const Texts AllLanguages::heroHoverboard = {
    "HOVERBOARD",   "ХОВЕРБОРД",    "HOVERBOARD", "HOVERBOARD", "HOVERBOARD", "HOVERBOARD",
    "اللوح الطائر", "ホバーボード", "호버보드",   "悬浮滑板",   "VÁN BAY",
};
// This text is less general than the English suggests. The Japanese, Korean and Chinese entries
// (indexes 7, 8 and 9) say outright that coins are short, whereas the others only say that there
// is not enough of something. Showing it for a lack of keys would therefore read correctly in
// English but wrongly in those three languages; a different currency needs a key of its own.
// Spanish and Portuguese share one spelling, so their equal entries at indexes 4 and 5 are both
// needed and are not a duplicate to remove.
const Texts AllLanguages::heroNotEnough = {
    "NOT ENOUGH", "НЕ ХВАТАЕТ", "INSUFFISANT", "ZU WENIG", "INSUFICIENTE", "INSUFICIENTE",
    "غير كافٍ",    "コイン不足", "코인 부족",   "金币不足", "KHÔNG ĐỦ",
};
// A state, not a command: it tells that the item is the current choice. The Russian, French,
// Spanish and Portuguese words are masculine singular, which agrees with the word for a hoverboard
// in those languages and not with the sex of a pictured character. Reusing the text beside a
// feminine noun, such as the French, Spanish or Portuguese word for key, would break that
// agreement. The Arabic entry contains a vowel mark, which is a code point of its own, so
// comparing it with the same word typed without the mark finds no match.
const Texts AllLanguages::heroSelected = {
    "SELECTED", "ВЫБРАН", "CHOISI", "GEWÄHLT", "ELEGIDO", "SELECIONADO",
    "مُختار",    "選択中", "선택됨", "已选择",  "ĐÃ CHỌN",
};
// This is a finished fact, while heroSelected is the present choice; Japanese shows the
// difference, with an ending for "done" here and one for "in progress" there. The two are
// therefore not interchangeable, and neither is a caption for a button that performs the
// unlocking. German "FREI" means available here; free of charge is "gratis" in the menu texts.
// Widths differ widely: "FREI" has 4 letters, "UNLOCKED" 8 and "DESBLOQUEADO" 12, so a label sized
// for the English text alone has to be checked against the Spanish one.
const Texts AllLanguages::heroUnlocked = {
    "UNLOCKED", "ОТКРЫТ",   "DÉBLOQUÉ",  "FREI",   "DESBLOQUEADO", "LIBERADO",
    "مفتوح",    "解放済み", "잠금 해제", "已解锁", "ĐÃ MỞ KHÓA",
};

// Names stay as they are in every language.
const std::vector<Texts> AllLanguages::heroInfoHero = {
    {
        "Name: Max\nMale\nEuropian\n14 years old\nHeight: 145 cm\nWeight: 45 kg\nHobbies: Parkour",
        "Имя: Max\nМужской пол\nЕвропеец\n14 лет\nРост: 145 см\nВес: 45 кг\nХобби: паркур",
        "Nom\u00A0: Max\nGarçon\nEuropéen\n14 ans\nTaille\u00A0: 145 cm\nPoids\u00A0: 45 kg\nLoisirs\u00A0: "
        "parkour",
        "Name: Max\nMännlich\nEuropäer\n14 Jahre alt\nGröße: 145 cm\nGewicht: 45 kg\nHobbys: Parkour",
        "Nombre: Max\nChico\nEuropeo\n14 años\nAltura: 145 cm\nPeso: 45 kg\nAficiones: parkour",
        "Nome: Max\nMasculino\nEuropeu\n14 anos\nAltura: 145 cm\nPeso: 45 kg\nHobbies: parkour",
        "الاسم: Max\nذكر\nأوروبي\n14 عامًا\nالطول: 145 سم\nالوزن: 45 كغ\nالهوايات: الباركور",
        "名前：Max\n男性\nヨーロッパ系\n14歳\n身長：145 cm\n体重：45 kg\n趣味：パルクール",
        "이름: Max\n남성\n유럽인\n14세\n키: 145cm\n몸무게: 45kg\n취미: 파쿠르",
        "姓名：Max\n男\n欧洲人\n14岁\n身高：145厘米\n体重：45公斤\n爱好：跑酷",
        "Tên: Max\nNam\nNgười châu Âu\n14 tuổi\nChiều cao: 145 cm\nCân nặng: 45 kg\nSở thích: Parkour",
    },
    {
        "Name: Stella\nFemale\nHispanic\n13 years old\nHeight: 140 cm\nWeight: 40 kg\nHobbies: Dancing",
        "Имя: Stella\nЖенский пол\nЛатиноамериканка\n13 лет\nРост: 140 см\nВес: 40 кг\nХобби: танцы",
        "Nom\u00A0: Stella\nFille\nHispanique\n13 ans\nTaille\u00A0: 140 cm\nPoids\u00A0: 40 "
        "kg\nLoisirs\u00A0: danse",
        "Name: Stella\nWeiblich\nHispanoamerikanerin\n13 Jahre alt\nGröße: 140 cm\nGewicht: 40 kg\nHobbys: "
        "Tanzen",
        "Nombre: Stella\nChica\nHispana\n13 años\nAltura: 140 cm\nPeso: 40 kg\nAficiones: baile",
        "Nome: Stella\nFeminino\nHispânica\n13 anos\nAltura: 140 cm\nPeso: 40 kg\nHobbies: dança",
        "الاسم: Stella\nأنثى\nلاتينية\n13 عامًا\nالطول: 140 سم\nالوزن: 40 كغ\nالهوايات: الرقص",
        "名前：Stella\n女性\nヒスパニック系\n13歳\n身長：140 cm\n体重：40 kg\n趣味：ダンス",
        "이름: Stella\n여성\n히스패닉\n13세\n키: 140cm\n몸무게: 40kg\n취미: 춤",
        "姓名：Stella\n女\n西班牙裔\n13岁\n身高：140厘米\n体重：40公斤\n爱好：跳舞",
        "Tên: Stella\nNữ\nNgười gốc Latinh\n13 tuổi\nChiều cao: 140 cm\nCân nặng: 40 kg\nSở thích: Khiêu vũ",
    },
    {
        "Name: Tadita\nFemale\nNative American\n13 years old\nHeight: 148 cm\nWeight: 43 kg\nHobbies: "
        "Running",
        "Имя: Tadita\nЖенский пол\nКоренная американка\n13 лет\nРост: 148 см\nВес: 43 кг\nХобби: бег",
        "Nom\u00A0: Tadita\nFille\nAmérindienne\n13 ans\nTaille\u00A0: 148 cm\nPoids\u00A0: 43 "
        "kg\nLoisirs\u00A0: course à "
        "pied",
        "Name: Tadita\nWeiblich\nAmerikanische Ureinwohnerin\n13 Jahre alt\nGröße: 148 cm\nGewicht: 43 "
        "kg\nHobbys: Laufen",
        "Nombre: Tadita\nChica\nNativa americana\n13 años\nAltura: 148 cm\nPeso: 43 kg\nAficiones: correr",
        "Nome: Tadita\nFeminino\nNativa americana\n13 anos\nAltura: 148 cm\nPeso: 43 kg\nHobbies: corrida",
        "الاسم: Tadita\nأنثى\nأمريكية أصلية\n13 عامًا\nالطول: 148 سم\nالوزن: 43 كغ\nالهوايات: الجري",
        "名前：Tadita\n女性\nネイティブアメリカン\n13歳\n身長：148 cm\n体重：43 kg\n趣味：ランニング",
        "이름: Tadita\n여성\n아메리카 원주민\n13세\n키: 148cm\n몸무게: 43kg\n취미: 달리기",
        "姓名：Tadita\n女\n美洲原住民\n13岁\n身高：148厘米\n体重：43公斤\n爱好：跑步",
        "Tên: Tadita\nNữ\nNgười Mỹ bản địa\n13 tuổi\nChiều cao: 148 cm\nCân nặng: 43 kg\nSở thích: Chạy bộ",
    },
    {
        "Name: Akio\nMale\nJapanese\n14 years old\nHeight: 138 cm\nWeight: 38 kg\nHobbies: Martial Arts",
        "Имя: Akio\nМужской пол\nЯпонец\n14 лет\nРост: 138 см\nВес: 38 кг\nХобби: боевые искусства",
        "Nom\u00A0: Akio\nGarçon\nJaponais\n14 ans\nTaille\u00A0: 138 cm\nPoids\u00A0: 38 kg\nLoisirs\u00A0: "
        "arts martiaux",
        "Name: Akio\nMännlich\nJapaner\n14 Jahre alt\nGröße: 138 cm\nGewicht: 38 kg\nHobbys: Kampfsport",
        "Nombre: Akio\nChico\nJaponés\n14 años\nAltura: 138 cm\nPeso: 38 kg\nAficiones: artes marciales",
        "Nome: Akio\nMasculino\nJaponês\n14 anos\nAltura: 138 cm\nPeso: 38 kg\nHobbies: artes marciais",
        "الاسم: Akio\nذكر\nياباني\n14 عامًا\nالطول: 138 سم\nالوزن: 38 كغ\nالهوايات: الفنون القتالية",
        "名前：Akio\n男性\n日本人\n14歳\n身長：138 cm\n体重：38 kg\n趣味：武術",
        "이름: Akio\n남성\n일본인\n14세\n키: 138cm\n몸무게: 38kg\n취미: 무술",
        "姓名：Akio\n男\n日本人\n14岁\n身高：138厘米\n体重：38公斤\n爱好：武术",
        "Tên: Akio\nNam\nNgười Nhật\n14 tuổi\nChiều cao: 138 cm\nCân nặng: 38 kg\nSở thích: Võ thuật",
    },
    {
        "Name: Runubis\nOrigin Egypt\nHeight: 150 cm\nWeight: 48 kg\nHobbies: Mystical Adventures",
        "Имя: Runubis\nРодом из Египта\nРост: 150 см\nВес: 48 кг\nХобби: мистические приключения",
        "Nom\u00A0: Runubis\nOrigine\u00A0: Égypte\nTaille\u00A0: 150 cm\nPoids\u00A0: 48 kg\nLoisirs\u00A0: "
        "aventures "
        "mystiques",
        "Name: Runubis\nHerkunft: Ägypten\nGröße: 150 cm\nGewicht: 48 kg\nHobbys: Mystische Abenteuer",
        "Nombre: Runubis\nOrigen: Egipto\nAltura: 150 cm\nPeso: 48 kg\nAficiones: aventuras místicas",
        "Nome: Runubis\nOrigem: Egito\nAltura: 150 cm\nPeso: 48 kg\nHobbies: aventuras místicas",
        "الاسم: Runubis\nالأصل: مصر\nالطول: 150 سم\nالوزن: 48 كغ\nالهوايات: المغامرات الغامضة",
        "名前：Runubis\n出身：エジプト\n身長：150 cm\n体重：48 kg\n趣味：神秘の冒険",
        "이름: Runubis\n출신: 이집트\n키: 150cm\n몸무게: 48kg\n취미: 신비한 모험",
        "姓名：Runubis\n出身：埃及\n身高：150厘米\n体重：48公斤\n爱好：神秘冒险",
        "Tên: Runubis\nNguồn gốc: Ai Cập\nChiều cao: 150 cm\nCân nặng: 48 kg\nSở thích: Phiêu lưu huyền bí",
    },
    {
        "Name: Rock Star\nAmerican\nHeight: 140 cm\nWeight: 40 kg\nHobbies: Rock music",
        "Имя: Rock Star\nАмериканец\nРост: 140 см\nВес: 40 кг\nХобби: рок-музыка",
        "Nom\u00A0: Rock Star\nAméricain\nTaille\u00A0: 140 cm\nPoids\u00A0: 40 kg\nLoisirs\u00A0: musique "
        "rock",
        "Name: Rock Star\nAmerikaner\nGröße: 140 cm\nGewicht: 40 kg\nHobbys: Rockmusik",
        "Nombre: Rock Star\nEstadounidense\nAltura: 140 cm\nPeso: 40 kg\nAficiones: música rock",
        "Nome: Rock Star\nAmericano\nAltura: 140 cm\nPeso: 40 kg\nHobbies: rock",
        "الاسم: Rock Star\nأمريكي\nالطول: 140 سم\nالوزن: 40 كغ\nالهوايات: موسيقى الروك",
        "名前：Rock Star\nアメリカ人\n身長：140 cm\n体重：40 kg\n趣味：ロック音楽",
        "이름: Rock Star\n미국인\n키: 140cm\n몸무게: 40kg\n취미: 록 음악",
        "姓名：Rock Star\n美国人\n身高：140厘米\n体重：40公斤\n爱好：摇滚乐",
        "Tên: Rock Star\nNgười Mỹ\nChiều cao: 140 cm\nCân nặng: 40 kg\nSở thích: Nhạc rock",
    },
    {
        "Name: Kiki\nAmerican\nHeight: 145 cm\nWeight: 42 kg\nHobbies: Loves to Party",
        "Имя: Kiki\nАмериканка\nРост: 145 см\nВес: 42 кг\nХобби: вечеринки",
        "Nom\u00A0: Kiki\nAméricaine\nTaille\u00A0: 145 cm\nPoids\u00A0: 42 kg\nLoisirs\u00A0: faire la fête",
        "Name: Kiki\nAmerikanerin\nGröße: 145 cm\nGewicht: 42 kg\nHobbys: Partys feiern",
        "Nombre: Kiki\nEstadounidense\nAltura: 145 cm\nPeso: 42 kg\nAficiones: ir de fiesta",
        "Nome: Kiki\nAmericana\nAltura: 145 cm\nPeso: 42 kg\nHobbies: adora festas",
        "الاسم: Kiki\nأمريكية\nالطول: 145 سم\nالوزن: 42 كغ\nالهوايات: حب الحفلات",
        "名前：Kiki\nアメリカ人\n身長：145 cm\n体重：42 kg\n趣味：パーティー",
        "이름: Kiki\n미국인\n키: 145cm\n몸무게: 42kg\n취미: 파티 즐기기",
        "姓名：Kiki\n美国人\n身高：145厘米\n体重：42公斤\n爱好：开派对",
        "Tên: Kiki\nNgười Mỹ\nChiều cao: 145 cm\nCân nặng: 42 kg\nSở thích: Tiệc tùng",
    },
};

// The first line of each entry is the hoverboard's name, the same in every language.
const std::vector<Texts> AllLanguages::heroInfoHoverboard = {
    {
        "Tourister 2000\nLength: 75 cm\nWidth: 24 cm\nWeight: 2.0 kg",
        "Tourister 2000\nДлина: 75 см\nШирина: 24 см\nВес: 2,0 кг",
        "Tourister 2000\nLongueur\u00A0: 75 cm\nLargeur\u00A0: 24 cm\nPoids\u00A0: 2,0 kg",
        "Tourister 2000\nLänge: 75 cm\nBreite: 24 cm\nGewicht: 2,0 kg",
        "Tourister 2000\nLargo: 75 cm\nAncho: 24 cm\nPeso: 2,0 kg",
        "Tourister 2000\nComprimento: 75 cm\nLargura: 24 cm\nPeso: 2,0 kg",
        "Tourister 2000\nالطول: 75 سم\nالعرض: 24 سم\nالوزن: 2.0 كغ",
        "Tourister 2000\n長さ：75 cm\n幅：24 cm\n重さ：2.0 kg",
        "Tourister 2000\n길이: 75cm\n너비: 24cm\n무게: 2.0kg",
        "Tourister 2000\n长度：75厘米\n宽度：24厘米\n重量：2.0公斤",
        "Tourister 2000\nChiều dài: 75 cm\nChiều rộng: 24 cm\nCân nặng: 2,0 kg",
    },
    {
        "Outspace SL\nLength: 70 cm\nWidth: 22 cm\nWeight: 2.5 kg",
        "Outspace SL\nДлина: 70 см\nШирина: 22 см\nВес: 2,5 кг",
        "Outspace SL\nLongueur\u00A0: 70 cm\nLargeur\u00A0: 22 cm\nPoids\u00A0: 2,5 kg",
        "Outspace SL\nLänge: 70 cm\nBreite: 22 cm\nGewicht: 2,5 kg",
        "Outspace SL\nLargo: 70 cm\nAncho: 22 cm\nPeso: 2,5 kg",
        "Outspace SL\nComprimento: 70 cm\nLargura: 22 cm\nPeso: 2,5 kg",
        "Outspace SL\nالطول: 70 سم\nالعرض: 22 سم\nالوزن: 2.5 كغ",
        "Outspace SL\n長さ：70 cm\n幅：22 cm\n重さ：2.5 kg",
        "Outspace SL\n길이: 70cm\n너비: 22cm\n무게: 2.5kg",
        "Outspace SL\n长度：70厘米\n宽度：22厘米\n重量：2.5公斤",
        "Outspace SL\nChiều dài: 70 cm\nChiều rộng: 22 cm\nCân nặng: 2,5 kg",
    },
    {
        "Splitex G Force\nLength: 65 cm\nWidth: 20 cm\nWeight: 1.5 kg",
        "Splitex G Force\nДлина: 65 см\nШирина: 20 см\nВес: 1,5 кг",
        "Splitex G Force\nLongueur\u00A0: 65 cm\nLargeur\u00A0: 20 cm\nPoids\u00A0: 1,5 kg",
        "Splitex G Force\nLänge: 65 cm\nBreite: 20 cm\nGewicht: 1,5 kg",
        "Splitex G Force\nLargo: 65 cm\nAncho: 20 cm\nPeso: 1,5 kg",
        "Splitex G Force\nComprimento: 65 cm\nLargura: 20 cm\nPeso: 1,5 kg",
        "Splitex G Force\nالطول: 65 سم\nالعرض: 20 سم\nالوزن: 1.5 كغ",
        "Splitex G Force\n長さ：65 cm\n幅：20 cm\n重さ：1.5 kg",
        "Splitex G Force\n길이: 65cm\n너비: 20cm\n무게: 1.5kg",
        "Splitex G Force\n长度：65厘米\n宽度：20厘米\n重量：1.5公斤",
        "Splitex G Force\nChiều dài: 65 cm\nChiều rộng: 20 cm\nCân nặng: 1,5 kg",
    },
    {
        "Speedster\nLength: 80 cm\nWidth: 26 cm\nWeight: 2.2 kg",
        "Speedster\nДлина: 80 см\nШирина: 26 см\nВес: 2,2 кг",
        "Speedster\nLongueur\u00A0: 80 cm\nLargeur\u00A0: 26 cm\nPoids\u00A0: 2,2 kg",
        "Speedster\nLänge: 80 cm\nBreite: 26 cm\nGewicht: 2,2 kg",
        "Speedster\nLargo: 80 cm\nAncho: 26 cm\nPeso: 2,2 kg",
        "Speedster\nComprimento: 80 cm\nLargura: 26 cm\nPeso: 2,2 kg",
        "Speedster\nالطول: 80 سم\nالعرض: 26 سم\nالوزن: 2.2 كغ",
        "Speedster\n長さ：80 cm\n幅：26 cm\n重さ：2.2 kg",
        "Speedster\n길이: 80cm\n너비: 26cm\n무게: 2.2kg",
        "Speedster\n长度：80厘米\n宽度：26厘米\n重量：2.2公斤",
        "Speedster\nChiều dài: 80 cm\nChiều rộng: 26 cm\nCân nặng: 2,2 kg",
    },
    {
        "Impedus Magnus\nLength: 82 cm\nWidth: 30 cm\nWeight: 2.5 kg",
        "Impedus Magnus\nДлина: 82 см\nШирина: 30 см\nВес: 2,5 кг",
        "Impedus Magnus\nLongueur\u00A0: 82 cm\nLargeur\u00A0: 30 cm\nPoids\u00A0: 2,5 kg",
        "Impedus Magnus\nLänge: 82 cm\nBreite: 30 cm\nGewicht: 2,5 kg",
        "Impedus Magnus\nLargo: 82 cm\nAncho: 30 cm\nPeso: 2,5 kg",
        "Impedus Magnus\nComprimento: 82 cm\nLargura: 30 cm\nPeso: 2,5 kg",
        "Impedus Magnus\nالطول: 82 سم\nالعرض: 30 سم\nالوزن: 2.5 كغ",
        "Impedus Magnus\n長さ：82 cm\n幅：30 cm\n重さ：2.5 kg",
        "Impedus Magnus\n길이: 82cm\n너비: 30cm\n무게: 2.5kg",
        "Impedus Magnus\n长度：82厘米\n宽度：30厘米\n重量：2.5公斤",
        "Impedus Magnus\nChiều dài: 82 cm\nChiều rộng: 30 cm\nCân nặng: 2,5 kg",
    },
    {
        "Hunny Bunny\nLength: 78 cm\nWidth: 25 cm\nWeight: 1.8 kg",
        "Hunny Bunny\nДлина: 78 см\nШирина: 25 см\nВес: 1,8 кг",
        "Hunny Bunny\nLongueur\u00A0: 78 cm\nLargeur\u00A0: 25 cm\nPoids\u00A0: 1,8 kg",
        "Hunny Bunny\nLänge: 78 cm\nBreite: 25 cm\nGewicht: 1,8 kg",
        "Hunny Bunny\nLargo: 78 cm\nAncho: 25 cm\nPeso: 1,8 kg",
        "Hunny Bunny\nComprimento: 78 cm\nLargura: 25 cm\nPeso: 1,8 kg",
        "Hunny Bunny\nالطول: 78 سم\nالعرض: 25 سم\nالوزن: 1.8 كغ",
        "Hunny Bunny\n長さ：78 cm\n幅：25 cm\n重さ：1.8 kg",
        "Hunny Bunny\n길이: 78cm\n너비: 25cm\n무게: 1.8kg",
        "Hunny Bunny\n长度：78厘米\n宽度：25厘米\n重量：1.8公斤",
        "Hunny Bunny\nChiều dài: 78 cm\nChiều rộng: 25 cm\nCân nặng: 1,8 kg",
    },
    {
        "Rock Guitar\nLength: 88 cm\nWidth: 23 cm\nWeight: 2.1 kg",
        "Rock Guitar\nДлина: 88 см\nШирина: 23 см\nВес: 2,1 кг",
        "Rock Guitar\nLongueur\u00A0: 88 cm\nLargeur\u00A0: 23 cm\nPoids\u00A0: 2,1 kg",
        "Rock Guitar\nLänge: 88 cm\nBreite: 23 cm\nGewicht: 2,1 kg",
        "Rock Guitar\nLargo: 88 cm\nAncho: 23 cm\nPeso: 2,1 kg",
        "Rock Guitar\nComprimento: 88 cm\nLargura: 23 cm\nPeso: 2,1 kg",
        "Rock Guitar\nالطول: 88 سم\nالعرض: 23 سم\nالوزن: 2.1 كغ",
        "Rock Guitar\n長さ：88 cm\n幅：23 cm\n重さ：2.1 kg",
        "Rock Guitar\n길이: 88cm\n너비: 23cm\n무게: 2.1kg",
        "Rock Guitar\n长度：88厘米\n宽度：23厘米\n重量：2.1公斤",
        "Rock Guitar\nChiều dài: 88 cm\nChiều rộng: 23 cm\nCân nặng: 2,1 kg",
    },
    {
        "Gold Wings of Horus\nLength: 80 cm\nWidth: 28 cm\nWeight: 0.5 kg",
        "Gold Wings of Horus\nДлина: 80 см\nШирина: 28 см\nВес: 0,5 кг",
        "Gold Wings of Horus\nLongueur\u00A0: 80 cm\nLargeur\u00A0: 28 cm\nPoids\u00A0: 0,5 kg",
        "Gold Wings of Horus\nLänge: 80 cm\nBreite: 28 cm\nGewicht: 0,5 kg",
        "Gold Wings of Horus\nLargo: 80 cm\nAncho: 28 cm\nPeso: 0,5 kg",
        "Gold Wings of Horus\nComprimento: 80 cm\nLargura: 28 cm\nPeso: 0,5 kg",
        "Gold Wings of Horus\nالطول: 80 سم\nالعرض: 28 سم\nالوزن: 0.5 كغ",
        "Gold Wings of Horus\n長さ：80 cm\n幅：28 cm\n重さ：0.5 kg",
        "Gold Wings of Horus\n길이: 80cm\n너비: 28cm\n무게: 0.5kg",
        "Gold Wings of Horus\n长度：80厘米\n宽度：28厘米\n重量：0.5公斤",
        "Gold Wings of Horus\nChiều dài: 80 cm\nChiều rộng: 28 cm\nCân nặng: 0,5 kg",
    },
    {
        "Kareta\nLength: 75 cm\nWidth: 40 cm\nWeight: 3.5 kg",
        "Kareta\nДлина: 75 см\nШирина: 40 см\nВес: 3,5 кг",
        "Kareta\nLongueur\u00A0: 75 cm\nLargeur\u00A0: 40 cm\nPoids\u00A0: 3,5 kg",
        "Kareta\nLänge: 75 cm\nBreite: 40 cm\nGewicht: 3,5 kg",
        "Kareta\nLargo: 75 cm\nAncho: 40 cm\nPeso: 3,5 kg",
        "Kareta\nComprimento: 75 cm\nLargura: 40 cm\nPeso: 3,5 kg",
        "Kareta\nالطول: 75 سم\nالعرض: 40 سم\nالوزن: 3.5 كغ",
        "Kareta\n長さ：75 cm\n幅：40 cm\n重さ：3.5 kg",
        "Kareta\n길이: 75cm\n너비: 40cm\n무게: 3.5kg",
        "Kareta\n长度：75厘米\n宽度：40厘米\n重量：3.5公斤",
        "Kareta\nChiều dài: 75 cm\nChiều rộng: 40 cm\nCân nặng: 3,5 kg",
    },
    {
        "Turbo GX Sport\nLength: 80 cm\nWidth: 50 cm\nWeight: 3.8 kg",
        "Turbo GX Sport\nДлина: 80 см\nШирина: 50 см\nВес: 3,8 кг",
        "Turbo GX Sport\nLongueur\u00A0: 80 cm\nLargeur\u00A0: 50 cm\nPoids\u00A0: 3,8 kg",
        "Turbo GX Sport\nLänge: 80 cm\nBreite: 50 cm\nGewicht: 3,8 kg",
        "Turbo GX Sport\nLargo: 80 cm\nAncho: 50 cm\nPeso: 3,8 kg",
        "Turbo GX Sport\nComprimento: 80 cm\nLargura: 50 cm\nPeso: 3,8 kg",
        "Turbo GX Sport\nالطول: 80 سم\nالعرض: 50 سم\nالوزن: 3.8 كغ",
        "Turbo GX Sport\n長さ：80 cm\n幅：50 cm\n重さ：3.8 kg",
        "Turbo GX Sport\n길이: 80cm\n너비: 50cm\n무게: 3.8kg",
        "Turbo GX Sport\n长度：80厘米\n宽度：50厘米\n重量：3.8公斤",
        "Turbo GX Sport\nChiều dài: 80 cm\nChiều rộng: 50 cm\nCân nặng: 3,8 kg",
    },
};

}  // namespace zk
